#pragma once

#include "engine/device/android_bridge.h"
#include "host/plugin/system_box.h"

namespace host {

/// Reads the fifteen values that describe a dialog. Its buttons answer the objects that they name.
SystemBox::Content ReadDialog(const engine::AndroidArguments& arguments);

// The plug-in's classes that show a box. None of them draws the icon that it is given.

engine::AndroidClass DialogClass();
engine::AndroidClass ProgressDialogClass();
engine::AndroidClass MenuClass();

}  // namespace host

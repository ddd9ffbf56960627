#pragma once

#include "scenes/kit/node.h"

class Setting;

namespace scenes {

/// The title screen's settings window, closed.
Setting& AddSettingsWindow(Node ui);

}  // namespace scenes

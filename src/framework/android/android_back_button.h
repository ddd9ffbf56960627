#pragma once

#include "framework/android/android_button.h"

namespace Harrow::Android {

/// The base of a component that acts on the back key.
class AndroidBackButton : public AndroidButton {
protected:
    AndroidBackButton() { keyCode = engine::Key::Back; }
};

}  // namespace Harrow::Android

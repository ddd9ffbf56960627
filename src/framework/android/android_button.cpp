/*
 * Acts on a key press or a forced request; a refused press is lost, while a refused request waits.
 */
#include "framework/android/android_button.h"

namespace Harrow::Android {

void AndroidButton::PollKey() {
    if (!debounce.Accepts(execute || (keyCode && engine::Input::KeyWentDown(*keyCode))))
        return;
    execute = false;
    Execute();
}

}  // namespace Harrow::Android

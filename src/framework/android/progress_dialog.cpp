/*
 * Shows and closes the waiting box, and keeps isShow in step with the calls.
 */
#include "framework/android/progress_dialog.h"

namespace Harrow::Android {

void ProgressDialog::Show(int icon, const std::string& title, const std::string& message) {
    // Without the plug-in's object no box can appear, so isShow stays as it was.
    if (!ExistJavaObject())
        return;
    Call("show", {icon, title, message});
    isShow = true;
}

void ProgressDialog::Show(const Paramater& paramater) {
    Show(static_cast<int>(paramater.icon), paramater.title, paramater.message);
}

void ProgressDialog::Close() {
    Call("close");
    isShow = false;
}

}  // namespace Harrow::Android

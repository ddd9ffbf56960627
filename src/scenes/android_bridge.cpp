/*
 * Gathers the components of the Android framework on one object, so that they share its name and
 * lifetime. They are added without any settings, and the caller gets no handle back.
 */
#include "scenes/android_bridge.h"

#include "framework/android/alert_dialog.h"
#include "framework/android/android_manager.h"
#include "framework/android/android_menu_button.h"
#include "framework/android/notification.h"
#include "framework/android/progress_dialog.h"
#include "framework/android/url_scheme.h"
#include "framework/android/user_data.h"

namespace scenes {

void AddAndroidBridge() {
    using namespace Harrow::Android;

    engine::Object& bridge = engine::Object::Create("AndroidManager");
    bridge.Add<AndroidManager>();
    bridge.Add<UserData>();
    bridge.Add<Notification>();
    bridge.Add<AlertDialog>();
    bridge.Add<ProgressDialog>();
    bridge.Add<UrlScheme>();
    bridge.Add<AndroidMenuButton>();
}

}  // namespace scenes

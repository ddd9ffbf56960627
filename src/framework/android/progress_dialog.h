#pragma once

#include <string>

#include "framework/android/android_base.h"
#include "framework/android/drawable.h"

namespace Harrow::Android {

/// The system's box that asks the player to wait.
class ProgressDialog : public AndroidBase<ProgressDialog> {
public:
    struct Paramater {
        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title;
        std::string message;
    };

    std::string ClassName() const override { return "com.harrowmere.utility.ProgressDialog"; }

    /// Follows the last call that was made, whatever the plug-in did with it.
    static bool IsShow() { return isShow; }

    static void Show(int icon, const std::string& title, const std::string& message);
    static void Show(const Paramater& paramater);
    static void Close();

private:
    static inline bool isShow = false;
};

}  // namespace Harrow::Android

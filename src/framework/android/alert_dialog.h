#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/android/android_base.h"

namespace Harrow::Android {

/// The system's own dialog, with up to three buttons.
class AlertDialog : public AndroidBase<AlertDialog> {
public:
    /// A tap on it sends `method`, with `value`, to `sceneObject`. One without a text is not shown.
    struct Button {
        std::string text;
        engine::Ref<engine::Object> sceneObject;
        std::string method;
        std::string value;
    };

    std::string ClassName() const override { return "com.harrowmere.utility.Dialog"; }

    void Show(int icon, const std::string& title, const std::string& message, const Button& positive,
              const Button& neutral, const Button& negative,
              const std::vector<std::optional<std::string>>& params = {});

    /// The fifteen values that describe a dialog to any of the plug-in's classes.
    static engine::AndroidArguments Arguments(int icon, const std::string& title, const std::string& message,
                                              const Button& positive, const Button& neutral,
                                              const Button& negative);
};

}  // namespace Harrow::Android

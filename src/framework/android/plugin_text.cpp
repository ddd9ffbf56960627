/*
 * Builds the texts through which lists and objects are named to the plug-in.
 */
#include "framework/android/plugin_text.h"

namespace Harrow::Android {

std::string JoinValues(const std::vector<std::optional<std::string>>& values) {
    std::string text;
    for (const std::optional<std::string>& value : values) {
        // A missing value, "a" and "b" give "__a_b", whereas an empty first value leaves no trace.
        if (!value || !text.empty())
            text += Split;
        text += value.value_or("");
    }
    return text;
}

std::string NameOf(engine::Ref<engine::Object> target) {
    return target ? target->name : "";
}

}  // namespace Harrow::Android

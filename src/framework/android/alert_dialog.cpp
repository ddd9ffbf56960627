/*
 * Flattens a dialog's description into the flat argument list that the plug-in's "show" takes. The
 * order of the values is all that tells them apart, so it must not change.
 */
#include "framework/android/alert_dialog.h"

#include "framework/android/plugin_text.h"

namespace Harrow::Android {

void AlertDialog::Show(int icon, const std::string& title, const std::string& message, const Button& positive,
                       const Button& neutral, const Button& negative,
                       const std::vector<std::optional<std::string>>& params) {
    engine::AndroidArguments args = Arguments(icon, title, message, positive, neutral, negative);
    // The extra values travel as one joined text, which becomes the sixteenth argument.
    args.emplace_back(JoinValues(params));
    Call("show", args);
}

engine::AndroidArguments AlertDialog::Arguments(int icon, const std::string& title,
                                                const std::string& message, const Button& positive,
                                                const Button& neutral, const Button& negative) {
    engine::AndroidArguments args{icon, title, message};
    // Each button adds four values, even one without a text, so the count stays at 3 + 3 * 4 = 15.
    for (const Button* button : {&positive, &neutral, &negative})
        args.insert(args.end(), {button->text, NameOf(button->sceneObject), button->method, button->value});
    return args;
}

}  // namespace Harrow::Android

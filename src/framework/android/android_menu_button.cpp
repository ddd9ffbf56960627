/*
 * Turns a press of the menu key into one plug-in call that carries the whole menu. The items
 * travel as four parallel texts, whose entries match by position, together with the separator that
 * splits them.
 */
#include "framework/android/android_menu_button.h"

#include "engine/device/input.h"
#include "engine/scene/wiring.h"
#include "framework/android/plugin_text.h"

namespace Harrow::Android {

void AndroidMenuButton::Describe(engine::Wiring& wiring) const {
    for (const std::optional<Item>& entry : item) {
        if (entry)
            wiring.Sends(entry->target, entry->method);
    }
}

void AndroidMenuButton::AfterUpdate() {
    if (debounce.Accepts(engine::Input::KeyWentDown(engine::Key::Menu)))
        StartRoutine(ShowMenu(item));
}

// The routine outlives the call that starts it, so it works on its own copy of the items.
engine::Routine AndroidMenuButton::ShowMenu(std::vector<std::optional<Item>> items) {
    if (items.empty())
        co_return;
    co_await engine::EndOfStep();

    // The separator is empty until the first item is in, so none leads the text. Texts "A", "" and
    // "B" become "A__B", which keeps the empty one's place.
    std::string texts, icons, names, methods, separator;
    for (const std::optional<Item>& entry : items) {
        if (!entry)
            continue;
        const bool hasIcon = entry->icon != R::drawable::none;
        texts += separator + entry->text;
        icons += separator + (hasIcon ? std::to_string(static_cast<int>(entry->icon)) : "");
        names += separator + NameOf(entry->target);
        methods += separator + entry->method;
        separator = Split;
    }
    CallStatic("Show", {texts, icons, names, methods, Split});
}

}  // namespace Harrow::Android

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/android/android_base.h"
#include "framework/android/drawable.h"
#include "framework/android/key_debounce.h"

namespace Harrow::Android {

/// Has the plug-in show a menu when the menu key is pressed.
class AndroidMenuButton : public AndroidBase<AndroidMenuButton> {
public:
    /// Choosing it sends `method` to `target`.
    struct Item {
        std::string text;
        R::drawable icon = R::drawable::none;
        engine::Ref<engine::Object> target;
        std::string method;
    };

    /// A missing item is skipped, while an empty one keeps its place in what the plug-in is sent.
    std::vector<std::optional<Item>> item;

    std::string ClassName() const override { return "com.harrowmere.utility.MenuActivity"; }

    void Describe(engine::Wiring& wiring) const override;

private:
    void AfterUpdate() override;
    void OnPause(bool paused) override { debounce.PauseChanged(paused); }

    static engine::Routine ShowMenu(std::vector<std::optional<Item>> items);

    KeyDebounce debounce;
};

}  // namespace Harrow::Android

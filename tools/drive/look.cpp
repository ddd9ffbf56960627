/*
 * Takes a snapshot of the widgets on the screen and answers questions about it. AtScene walks the
 * gathered widget stack once and sorts what it finds into buttons, labels and sprites, in stack
 * order. The Find methods search those lists from the back, so their order matters, and they
 * return pointers into the Look, which must outlive them.
 */
#include "drive/look.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/sprite.h"

namespace drive {
namespace {

using engine::Vec2;

/// The middle of a hit area or, if something else covers that, a point nearer its edge.
std::optional<Vec2> ReachablePoint(const engine::WidgetStack::Entry& entry, engine::Pointer& pointer) {
    // Offsets from the centre as fractions of the area's size. An area 100 wide centred on 200 is
    // tried at 200, 160 and 240, all inside its edges at 150 and 250.
    constexpr std::array<Vec2, 5> kTries{{{0, 0}, {0, 0.4f}, {0, -0.4f}, {-0.4f, 0}, {0.4f, 0}}};
    const engine::Rect area = entry.OnScreen();
    for (const Vec2 offset : kTries) {
        if (const Vec2 point = area.Centre() + offset * area.Size(); pointer.Pick(point) == entry.widget)
            return point;
    }
    return std::nullopt;
}

template <class Thing>
const Thing* FindByPath(const std::vector<Thing>& things, std::string_view pathEnd) {
    // The slash added to both sides makes whole names match: "Close" finds "Window/Close" but not
    // "Window/AutoClose", and a full path finds itself.
    const std::string ending = "/" + std::string(pathEnd);
    const auto found = std::find_if(things.rbegin(), things.rend(),
                                    [&](const Thing& thing) { return ("/" + thing.path).ends_with(ending); });
    return found == things.rend() ? nullptr : &*found;
}

}  // namespace

Look Look::AtScene() {
    Look look{.scene = engine::Scenes::LoadedName()};
    engine::WidgetStack stack;
    engine::Pointer pointer;
    for (const engine::WidgetStack::Entry& entry : stack.Gather()) {
        if (entry.OnScreen().IsEmpty())
            continue;
        const engine::Object& object = entry.widget->object();
        // Comes before the alpha test, so an invisible hit area still counts as a button. One that
        // no tried point reaches is left out.
        if (dynamic_cast<engine::HitArea*>(entry.widget) && object.Receives("OnClick")) {
            if (const std::optional<Vec2> point = ReachablePoint(entry, pointer))
                look.buttons.push_back({object.Path(), *point});
        }
        if (entry.widget->Alpha() * entry.setting.alpha <= 0)
            continue;
        if (const auto* label = dynamic_cast<engine::Label*>(entry.widget); label && !label->Text().empty())
            look.labels.push_back({object.Path(), label->Text()});
        if (const auto* sprite = dynamic_cast<engine::Sprite*>(entry.widget);
            sprite && !sprite->Name().empty())
            look.sprites.push_back({object.Path(), sprite->Name()});
    }
    return look;
}

const Look::Label* Look::FindLabel(std::string_view pathEnd) const {
    return FindByPath(labels, pathEnd);
}

const Look::Sprite* Look::FindSprite(std::string_view pathEnd) const {
    return FindByPath(sprites, pathEnd);
}

const Look::Button* Look::FindButton(std::string_view pathEnd) const {
    return FindByPath(buttons, pathEnd);
}

bool Look::ShowsText(std::string_view text) const {
    // The whole text must be equal; "Score" does not find "Score 10".
    return std::ranges::find(labels, text, &Label::text) != labels.end();
}

bool Look::ShowsSprite(std::string_view name) const {
    return std::ranges::find(sprites, name, &Sprite::name) != sprites.end();
}

}  // namespace drive

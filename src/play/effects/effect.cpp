/*
 * Picks the picture for a combo, pops it up from a speck, and starts the colour tween when the
 * scale tween reports its end by name.
 */
#include "play/effects/effect.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace {

constexpr engine::Vec3 kSpeck{0.0001f, 0.0001f, 0.0001f};
constexpr float kPopTime = 0.5f;

}  // namespace

void Effect::Receivers(engine::ReceiverTable<Effect>& on) {
    on("TweenEffect", &Effect::TweenEffect);
    on("FinishScale", &Effect::FinishScale);
}

void Effect::TweenEffect(int combo) {
    // Finds the first level above the combo, so the one before it is the highest reached. With
    // levels at 3, 5 and 8, a combo of 6 stops at 8 and shows 5; a combo of 2 shows nothing.
    const auto beyond = std::ranges::upper_bound(effectLevel, combo, {}, &EffectLevel::combo);
    if (beyond == effectLevel.begin() || !sprite)
        return;

    if (color) {
        color->Rewind();
        color->SetEnabled(false);
    }
    sprite->SetName(std::prev(beyond)->spriteName);
    sprite->SetAlpha(1);

    // The last combo's pop would otherwise go on in place of this one.
    engine::Tween::Stop(object());
    transform().SetScale(kSpeck);
    engine::Tween::ScaleTo(object(), {1, 1, 1}, {.time = kPopTime, .onComplete = {object(), "FinishScale"}});
}

void Effect::FinishScale() {
    if (color)
        color->SetEnabled(true);
}

/*
 * A press shrinks and lowers the face quickly, a release springs it back more slowly, and a click
 * plays a sound unless muted. The messages arrive by name through the receiver table. Scale 1 at
 * the origin is the resting pose, which both the release and the disabling step restore.
 */
#include "scenes/kit/button_feel.h"

#include "core/sound.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace scenes {

using engine::Ease;
using engine::Tween;

void ButtonFeel::Receivers(engine::ReceiverTable<ButtonFeel>& on) {
    on("OnPress", &ButtonFeel::OnPress);
    on("OnClick", &ButtonFeel::OnClick);
}

void ButtonFeel::Describe(engine::Wiring& wiring) const {
    wiring.Needs(face, click);
}

void ButtonFeel::OnPress(bool pressed) {
    if (pressed) {
        Tween::ScaleTo(*face, {.x = 0.95f, .y = 0.92f}, {.time = 0.08f});
        Tween::MoveTo(*face, {.y = -3}, {.time = 0.08f});
    } else {
        Tween::ScaleTo(*face, {.x = 1, .y = 1}, {.time = 0.22f, .ease = Ease::OutBack});
        Tween::MoveTo(*face, {.y = 0}, {.time = 0.22f, .ease = Ease::OutBack});
    }
}

void ButtonFeel::OnClick() {
    PlayUnlessMuted(*click);
}

void ButtonFeel::OnDisable() {
    // A button that its own click hides must not come back half pressed.
    Tween::Stop(*face);
    // The tweens are stopped first, as one still running could overwrite this pose.
    face->transform().SetScale(engine::Vec3(1));
    face->transform().MoveTo({0, 0});
}

}  // namespace scenes

/*
 * Restarts the widget tweens on its object from the beginning each time the object is enabled,
 * then plays its particles and sound where present.
 */
#include "scenes/kit/entrance.h"

#include "core/sound.h"
#include "engine/tween/widget_tween.h"
#include "engine/widgets/particles.h"

namespace scenes {

void Entrance::OnEnable() {
    for (engine::WidgetTween* tween : object().GetAll<engine::WidgetTween>()) {
        tween->Rewind();
        tween->PlayForward();
    }
    if (auto* particles = object().Get<engine::Particles>())
        particles->Play();
    if (sound)
        PlayUnlessMuted(*sound);
}

}  // namespace scenes

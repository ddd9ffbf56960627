#include "scenes/kit/entrance.h"

#include "core/sound.h"
#include "engine/tween/widget_tween.h"

namespace scenes {

void Entrance::OnEnable() {
    for (engine::WidgetTween* tween : object().GetAll<engine::WidgetTween>()) {
        tween->Rewind();
        tween->PlayForward();
    }
    if (sound)
        PlayUnlessMuted(*sound);
}

}  // namespace scenes

#pragma once

#include "engine/audio/audio_source.h"

namespace scenes {

/// Each time its object is shown, plays the widget tweens and the particles on that object, and a sound.
class Entrance : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sound;

private:
    void OnEnable() override;
};

}  // namespace scenes

#pragma once

#include "core/sound.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/particles.h"

namespace scenes {

/// A burst of sparkles with a sound, set off by a named message.
class Flourish : public engine::Component {
public:
    engine::Ref<engine::Particles> sparkles;
    engine::Ref<engine::AudioSource> sound;

    void Play() {
        sparkles->Play();
        PlayUnlessMuted(*sound);
    }

    void Describe(engine::Wiring& wiring) const override { wiring.Needs(sparkles, sound); }
    static void Receivers(engine::ReceiverTable<Flourish>& on) { on("Play", &Flourish::Play); }
};

}  // namespace scenes

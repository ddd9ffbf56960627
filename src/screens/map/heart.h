#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/widgets/particles.h"

/// The row of hearts that shows the lives, and the flight of the one that is spent on a stage.
class Heart : public engine::Component {
public:
    /// However many lives there are, or may be.
    static constexpr int kShown = 5;

    engine::Ref<engine::Object> animeFilter;
    engine::Ref<engine::Object> heartBase;   ///< The template of a heart, at the first one's place.
    engine::Ref<engine::Object> heartFrame;  ///< The template of its socket.
    engine::Ref<engine::Object> fallTarget;  ///< Where the spent heart flies to.
    engine::Ref<engine::Particles> heartParticle;
    engine::Ref<engine::Particles> heartLoopParticle;  ///< Its trail.
    engine::Ref<engine::AudioSource> heartSound;

    /// Flies the last heart to its target, bursts it, and then sends the named message.
    void PlayAnimation(engine::Ref<engine::Object> targetObjectData, std::string targetFuncData);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Heart>& on) { on("PlayParticle", &Heart::PlayParticle); }

private:
    void Start() override;
    void Update() override;

    void PlayParticle();

    std::vector<engine::Ref<engine::Object>> heartList;
    engine::Ref<engine::Object> flying;  ///< Remembered, since a life may come back during the flight.
    engine::Ref<engine::Object> targetObject;
    std::string targetFunc;
};

#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/device/service.h"
#include "engine/scene/component.h"

namespace engine {

/// The mixer that all sources play through.
class Audio : public Mixer, public Service<Audio> {
public:
    using Mixer::Mixer;
};

/// Plays one clip. A one-shot rings out even when its object goes; a loop ends with it.
class AudioSource : public Component {
public:
    std::string clip;
    Mixer::Playback playback;

    explicit AudioSource(std::string clip, Mixer::Playback playback = {})
        : clip(std::move(clip)), playback(playback) {}
    AudioSource(const AudioSource& source)
        : Component(source), clip(source.clip), playback(source.playback) {}

    /// From the clip's beginning, in place of whatever this source was playing.
    void Play() { PlayAfter(0); }
    void PlayAfter(float delay);
    void Stop();

    /// From `Play` until the clip's end, by the game's time: the answer is the same with and without a
    /// device.
    bool IsPlaying() const;

    void Describe(Wiring& wiring) const override;

private:
    void OnDestroy() override;

    Routine SoundAfter(float delay, int ticket);

    Mixer::Voice voice = 0;
    double endTime = 0;
    int playCount = 0;  ///< Tells a delayed start that it has been overtaken.
};

}  // namespace engine

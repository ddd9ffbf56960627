/*
 * Tracks a clip by the clock: `PlayAfter` works out `endTime` in advance, and `IsPlaying` compares
 * it with now. `PlayAfter` first runs `Stop`, which raises `playCount`. A delayed start still
 * waiting then finds its ticket stale and stays silent.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/device/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/wiring.h"

namespace engine {

void AudioSource::PlayAfter(float delay) {
    Stop();
    // With delay 1, a 3-second clip at pitch 1.5 ends 1 + 3 / 1.5 = 3 seconds from now.
    endTime = playback.loop ? std::numeric_limits<double>::infinity()
                            : Time::SinceStart() + delay + Audio::Current().Length(clip) / playback.pitch;
    if (delay > 0)
        StartRoutine(SoundAfter(delay, playCount));
    else
        voice = Audio::Current().Play(clip, playback);
}

void AudioSource::Stop() {
    if (IsPlaying())
        Audio::Current().Stop(voice);
    voice = 0;
    endTime = 0;
    ++playCount;
}

bool AudioSource::IsPlaying() const {
    return Time::SinceStart() < endTime;
}

void AudioSource::Describe(Wiring& wiring) const {
    if (!Audio::Current().Has(clip))
        wiring.Report("there is no sound \"" + clip + "\"");
}

void AudioSource::OnDestroy() {
    if (playback.loop)
        Stop();
}

Routine AudioSource::SoundAfter(float delay, int ticket) {
    co_await Seconds(delay);
    if (ticket == playCount)
        voice = Audio::Current().Play(clip, playback);
}

}  // namespace engine

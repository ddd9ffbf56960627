/*
 * Plays every note of a score into a stereo mix and a mono send, adds the room's answer to the
 * send, and scales the sum to the wanted loudness. The order in MixDown matters: trimming and the
 * click test compare samples with fixed levels, so they need a scaled sound. Folding a loop
 * changes its level, so it is scaled again, and the peak is tested last, on the final samples. A
 * sound that fails a test is refused with advice, not repaired.
 */
#include "bake/sound/mixdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bake/sound/reverb.h"

namespace bake {
namespace {

constexpr float kSilence = 2e-4f;
/// Leaves room for the overshoot of resampling, when a clip is played at another pitch.
constexpr float kHighestPeak = 0.9f;
/// A sound that is louder than `kLoudestEdge` this close to silence is heard as a click.
constexpr std::size_t kEdgeSamples = 4;
constexpr float kLoudestEdge = 0.02f;

/// The notes as they reach the listener directly, and as they are sent to the room.
struct Desk {
    Stereo direct;
    Signal send;
    // Serves as the seed of each voice, so that voices get different noise while the same score
    // gives the same seeds on every run.
    unsigned notesPlayed = 0;

    void PlayNote(const Track& track, const Note& note) {
        const double chorus = track.instrument.chorus;
        if (chorus == 0) {
            PlayVoice(track, note, 0, track.pan, 1);
            return;
        }
        constexpr double kSpread = 0.6;
        // The two voices are detuned in opposite directions. Each has half the power, so that the
        // pair is about as loud as a single voice.
        for (int side : {-1, 1})
            PlayVoice(track, note, side * chorus, track.pan + side * kSpread, std::sqrt(0.5));
    }

    void PlayVoice(const Track& track, const Note& note, double detune, double pan, double share) {
        const double shift = track.transpose + detune;
        const Signal voice = track.instrument.Play(note.pitch + shift, note.endPitch + shift,
                                                   note.length * track.stepSeconds, ++notesPlayed);
        const std::size_t start = Samples(note.start * track.stepSeconds + note.placeInChord * track.strum);
        const double gain = track.volume * note.accent * share;
        // Pan -1 gives angle 0, all left; 0 gives about 0.71 on both sides; 1 is all right. The
        // squares of the two gains add up to 1, so the power does not depend on the place. The
        // clamp is needed because the chorus spread can push the pan past an end: 0.7 + 0.6 = 1.3.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
        MixInto(direct[0], voice, gain * std::cos(angle), start);
        MixInto(direct[1], voice, gain * std::sin(angle), start);
        MixInto(send, voice, gain * track.reverb, start);
    }
};

Stereo Perform(const Score& score) {
    Desk desk;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.melody.notes)
            desk.PlayNote(track, note);
    }
    // The send is moved away here, so all notes must have been played by now.
    const Stereo room = Reverberate(std::move(desk.send), score.room);
    for (int side : {0, 1})
        MixInto(desk.direct[side], room[side], 1);
    return std::move(desk.direct);
}

void WrapRound(Stereo& sound, std::size_t length) {
    for (Signal& channel : sound) {
        // With a length of 100, sample 230 lands on 30, so a tail longer than the whole loop is
        // folded in too. A channel shorter than the length is filled up with silence.
        for (std::size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
        channel.resize(length);
    }
}

/// The root mean square of the loudest twentieth of a second.
double Loudness(const Stereo& sound) {
    const std::size_t window = Samples(0.05);
    const auto power = [&](std::size_t i) {
        return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2;
    };
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        // A running sum: each step adds the newest sample and drops the one that left the window.
        // A sound shorter than the window is still divided by the full window, so it counts as
        // quieter.
        sum += power(i);
        if (i >= window)
            sum -= power(i - window);
        most = std::max(most, sum);
    }
    return std::sqrt(most / window);
}

void SetLoudness(Stereo& sound, double decibels) {
    const double loudness = Loudness(sound);
    // An empty or all-zero mix has no gain that would bring it to the wanted level.
    if (!(loudness > 0))
        throw std::runtime_error("it is silent");
    const auto gain = static_cast<float>(FromDecibels(decibels) / loudness);
    for (Signal& channel : sound) {
        for (float& sample : channel)
            sample *= gain;
    }
}

float Magnitude(const Stereo& sound, std::size_t i) {
    return std::max(std::abs(sound[0][i]), std::abs(sound[1][i]));
}

float Peak(const Stereo& sound, std::size_t first, std::size_t count) {
    float peak = 0;
    for (std::size_t i = first; i < std::min(first + count, sound[0].size()); ++i)
        peak = std::max(peak, Magnitude(sound, i));
    return peak;
}

void TrimTail(Stereo& sound) {
    std::size_t length = sound[0].size();
    // Magnitude takes the louder channel, so both are cut at the same place and neither loses
    // audible sound. At least one sample stays.
    while (length > 1 && Magnitude(sound, length - 1) < kSilence)
        --length;
    for (Signal& channel : sound)
        channel.resize(length);
}

void CheckPeak(const Stereo& sound) {
    const float peak = Peak(sound, 0, sound[0].size());
    if (peak > kHighestPeak) {
        // A peak of 1.2 is 2.5 dB over 0.9 and is reported as 3, rounded up so that the advised
        // step is enough.
        const double excess = 20 * std::log10(peak / kHighestPeak);
        throw std::runtime_error(fmt::format("it clips: lower its loudness by {:.0f} dB", std::ceil(excess)));
    }
}

void CheckEnds(const Stereo& sound) {
    const std::size_t length = sound[0].size();
    std::size_t first = 0;
    // Leading silence is skipped, so that a late first note is tested where it becomes audible.
    while (first < length && Magnitude(sound, first) < kSilence)
        ++first;
    if (Peak(sound, first, kEdgeSamples) > kLoudestEdge)
        throw std::runtime_error("it starts with a click: lengthen the attack");
    // The minimum keeps the unsigned subtraction from wrapping when the sound has fewer than four
    // samples.
    if (Peak(sound, length - std::min(length, kEdgeSamples), kEdgeSamples) > kLoudestEdge)
        throw std::runtime_error("it ends with a click: lengthen the release");
}

}  // namespace

Stereo MixDown(const Score& score) {
    Stereo sound = Perform(score);
    SetLoudness(sound, score.loudness);
    TrimTail(sound);
    // A loop is a sum of copies of this one pass, so if the pass has clean ends the loop has no seam.
    CheckEnds(sound);
    if (score.loop) {
        // The first track sets the length of the loop; whatever rings or plays beyond it comes
        // back at the start.
        WrapRound(sound, score.tracks.front().Length());
        SetLoudness(sound, score.loudness);
    }
    CheckPeak(sound);
    return sound;
}

}  // namespace bake

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;
constexpr double kPi = std::numbers::pi;

/// One channel of samples; full scale is -1 to 1.
using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The factor for each sample of something that falls by 60 dB in `seconds`. 0 seconds means it never falls.
inline double DecayPerSample(double seconds) {
    return seconds > 0 ? FromDecibels(-60 / (seconds * kSampleRate)) : 1;
}

/// Adds `source` to `target` from sample `offset` on, lengthening `target` as needed.
inline void MixInto(Signal& target, const Signal& source, double gain, std::size_t offset = 0) {
    if (target.size() < offset + source.size())
        target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * static_cast<float>(gain);
}

}  // namespace bake

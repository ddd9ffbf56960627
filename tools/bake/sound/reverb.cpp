#include "bake/sound/reverb.h"

namespace bake {
namespace {

// In samples. They are primes, so that echoes seldom coincide and ring.
constexpr std::array kDiffuserDelays = {113, 167, 293, 401};
constexpr std::array kEchoDelays = {887, 1061, 1249, 1433, 1657, 1879, 2111, 2393};

/// An all-pass filter: smears each attack into a train of echoes without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float kFeedback = 0.65f;
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = signal[i] + kFeedback * slot;
        signal[i] = slot - kFeedback * fed;
        slot = fed;
    }
}

/// One way across the room. Each crossing leaves the sound quieter and duller.
struct Echo {
    Signal line;
    float gain = 0;
    float output = 0;
    std::size_t position = 0;

    float Listen() {
        constexpr float kBrightness = 0.6f;
        return output += kBrightness * (line[position] * gain - output);
    }

    void Feed(float sample) {
        line[position] = sample;
        position = position + 1 < line.size() ? position + 1 : 0;
    }
};

}  // namespace

Stereo Reverberate(Signal input, double seconds) {
    // Long enough to fall by 90 dB, to the floor of a 16-bit sample.
    input.resize(input.size() + Samples(1.5 * seconds + 0.2));
    for (int delay : kDiffuserDelays)
        Diffuse(input, delay);

    std::vector<Echo> echoes;
    double energy = 0;
    for (int delay : kEchoDelays) {
        const double gain = std::pow(DecayPerSample(seconds), delay);
        echoes.push_back({Signal(delay), static_cast<float>(gain)});
        energy += gain * gain / (1 - gain * gain);
    }
    const auto level = static_cast<float>(1 / std::sqrt(energy));

    Stereo room{Signal(input.size()), Signal(input.size())};
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0;
        for (Echo& echo : echoes)
            sum += echo.Listen();
        // A Householder reflection: every echo feeds every other, and no energy is made or lost.
        const float shared = 2 * sum / kEchoDelays.size();
        for (std::size_t n = 0; n < echoes.size(); ++n) {
            echoes[n].Feed(input[i] + echoes[n].output - shared);
            room[n % 2][i] += (n % 4 < 2 ? level : -level) * echoes[n].output;
        }
    }
    return room;
}

}  // namespace bake

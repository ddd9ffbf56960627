#include "bake/sound/instrument.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace bake {
namespace {

/// In cycles a sample: 18 kHz. Anything much higher would fold back as an unrelated tone.
constexpr double kHighestFrequency = 18000.0 / kSampleRate;
constexpr double kInaudible = 1e-5;

/// One value for each sample of a note.
using Curve = std::vector<double>;

/// A table, because the music needs a hundred million sines. Its error is below that of a 16-bit sample.
constexpr std::size_t kSineSteps = 1 << 12;
const Curve kSineTable = [] {
    Curve table(kSineSteps + 1);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::sin(2 * kPi * i / kSineSteps);
    return table;
}();

double Sine(double cycles) {
    const double position = std::abs(cycles) * kSineSteps;
    const auto whole = static_cast<std::int64_t>(position);
    const double* entry = &kSineTable[whole % kSineSteps];
    return (entry[0] + (entry[1] - entry[0]) * (position - whole)) * std::copysign(1.0, cycles);
}

/// In cycles a sample.
Curve Frequencies(const Instrument& instrument, double pitch, double endPitch, double seconds) {
    const auto& vibrato = instrument.vibrato;
    const double bendDecay = DecayPerSample(instrument.bend.time);
    double bend = instrument.bend.from;
    Curve frequencies(Samples(seconds + instrument.release));
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double slide = (endPitch - pitch) * std::min(time / seconds, 1.0);
        const double swell = time < vibrato.delay ? time / vibrato.delay : 1;
        const double now = pitch + slide + bend + vibrato.depth * swell * Sine(vibrato.rate * time);
        frequencies[i] = 440 * std::exp2((now - 69) / 12) / kSampleRate;
        bend = std::abs(bend) > kInaudible ? bend * bendDecay : 0;
    }
    return frequencies;
}

/// In cycles.
Curve Phases(const Curve& frequencies, const Instrument::Modulator& fm) {
    const double decay = DecayPerSample(fm.decay);
    double depth = fm.depth / (2 * kPi);
    double phase = 0;
    Curve phases(frequencies.size());
    for (std::size_t i = 0; i < phases.size(); ++i) {
        phases[i] = phase + depth * Sine(phase * fm.ratio);
        phase += frequencies[i];
        depth = depth > kInaudible ? depth * decay : 0;
    }
    return phases;
}

void AddPartial(Signal& note, const Curve& phases, const Instrument::Partial& partial) {
    const double decay = DecayPerSample(partial.decay);
    double level = partial.level;
    for (std::size_t i = 0; i < note.size() && std::abs(level) > kInaudible; ++i, level *= decay)
        note[i] += static_cast<float>(level * Sine(phases[i] * partial.ratio));
}

/// A state-variable band-pass filter, the kind that stays stable while it is swept.
struct BandPass {
    double bandState = 0, lowState = 0;

    double Step(double input, double tuning, double focus) {
        const double band = (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        return band / focus;
    }
};

void AddNoise(Signal& note, const Curve& frequencies, const Instrument::Noise& noise, unsigned seed) {
    // The generator's numbers are the same in every standard library; a distribution's are not.
    std::mt19937 random(seed);
    BandPass first, second;  // One alone lets a hiss through.
    const double decay = DecayPerSample(noise.decay);
    double level = noise.level;
    for (std::size_t i = 0; i < note.size() && level > kInaudible; ++i, level *= decay) {
        const double centre = std::min(frequencies[i] * noise.ratio, kHighestFrequency);
        const double tuning = std::tan(kPi * centre);
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        const double band = second.Step(first.Step(white, tuning, noise.focus), tuning, noise.focus);
        // A narrow band holds less energy; this makes it as strong as a partial of the same level.
        note[i] += static_cast<float>(level * band * std::sqrt(noise.focus / centre));
    }
}

void ApplyEnvelope(Signal& note, std::size_t attack, std::size_t release) {
    for (std::size_t i = 0; i < std::min(attack, note.size()); ++i)
        note[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / attack));
    for (std::size_t i = 0; i < std::min(release, note.size()); ++i) {
        const float remaining = static_cast<float>(i) / release;
        note[note.size() - 1 - i] *= remaining * remaining * remaining;
    }
}

}  // namespace

Signal Instrument::Play(double pitch, double endPitch, double seconds, unsigned seed) const {
    const Curve frequencies = Frequencies(*this, pitch, endPitch, seconds);
    if (frequencies.empty())
        return {};
    const Curve phases = Phases(frequencies, fm);
    const double highest = std::ranges::max(frequencies);

    Signal note(frequencies.size());
    for (const Partial& partial : partials) {
        if (highest * partial.ratio < kHighestFrequency)
            AddPartial(note, phases, partial);
    }
    AddNoise(note, frequencies, noise, seed);
    ApplyEnvelope(note, Samples(attack), Samples(release));
    return note;
}

std::vector<Instrument::Partial> PluckedString(double position, double decay, double damping) {
    constexpr int kModeCount = 16;
    std::vector<Instrument::Partial> modes;
    for (int number = 1; number <= kModeCount; ++number) {
        const double mode = number;
        const double level = std::sin(mode * kPi * position) / (std::sin(kPi * position) * mode * mode);
        modes.push_back({mode, level, decay / (1 + damping * (mode * mode - 1))});
    }
    return modes;
}

}  // namespace bake

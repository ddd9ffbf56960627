#pragma once

#include <vector>

#include "bake/sound/samples.h"

namespace bake {

/// How a note sounds: sine partials and a band of noise that follow one pitch under one envelope.
/// Times are in seconds, pitches in semitones and ratios are of the note's frequency. A `decay` is the time
/// to fall by 60 dB, or 0 to hold.
struct Instrument {
    struct Partial {
        double ratio = 1, level = 1, decay = 0;
    };
    /// A sine that shakes the partials' phase by `depth` radians.
    struct Modulator {
        double ratio = 1, depth = 0, decay = 0;
    };
    /// `focus` is the filter's Q: 1 is a breath, 20 almost a whistle.
    struct Noise {
        double ratio = 1, level = 0, decay = 0, focus = 1;
    };
    /// The note starts `from` its pitch and has all but reached it after `time`.
    struct Bend {
        double from = 0, time = 0;
    };
    /// Grows to its full `depth` over `delay`.
    struct Vibrato {
        double depth = 0, rate = 5, delay = 0.3;
    };

    std::vector<Partial> partials;
    Modulator fm;
    Noise noise;
    Bend bend;
    Vibrato vibrato;
    double attack = 0.002;
    double release = 0.05;
    double chorus = 0;  ///< Plays each note twice, this much flat on the left and sharp on the right.

    /// Holds a note for `seconds`, sliding from `pitch` to `endPitch` (69 is A4), and releases it.
    Signal Play(double pitch, double endPitch, double seconds, unsigned seed) const;
};

/// The modes of a string plucked at `position` (0.5 is its middle). The more `damping`, the sooner the high
/// ones die.
std::vector<Instrument::Partial> PluckedString(double position, double decay, double damping);

}  // namespace bake

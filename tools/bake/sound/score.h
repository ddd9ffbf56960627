#pragma once

#include <filesystem>
#include <vector>

#include "bake/sound/instrument.h"
#include "bake/sound/notation.h"

namespace bake {

/// One instrument's part in a sound.
struct Track {
    Instrument instrument;
    Melody melody;
    double stepSeconds = 1;
    double volume = 1;
    double pan = 0;        ///< -1 is left, 1 is right.
    double reverb = 0;     ///< How much of it is sent to the room.
    double transpose = 0;  ///< In semitones.
    double strum = 0;      ///< Seconds from one note of a chord to the next.

    std::size_t Length() const { return Samples(melody.length * stepSeconds); }
};

/// A sound as its source file describes it.
struct Score {
    std::vector<Track> tracks;  ///< At least one; in a loop, all of one length.
    bool loop = false;
    double loudness = -18;  ///< Of its loudest moment, in dB below full scale.
    double room = 0.8;      ///< Seconds for the reverb to fall by 60 dB.
};

/// Throws on anything that it does not understand, a misspelt key included.
Score ReadScore(const std::filesystem::path& soundFile, const std::filesystem::path& instrumentsFile);

}  // namespace bake

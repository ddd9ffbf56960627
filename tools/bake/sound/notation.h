#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// Times are in steps; pitches are in semitones, with A4 at 69.
struct Note {
    double start = 0;
    double length = 1;
    double pitch = 0;
    double endPitch = 0;
    double accent = 1;
    int placeInChord = 0;
};

struct Melody {
    std::vector<Note> notes;
    double length = 0;  ///< In steps, closing rests included.
};

using Phrases = std::map<std::string, std::string>;

/// Reads the notation of docs/sound.md. Throws on a word that it cannot read and on a misplaced bar line.
Melody ParseMelody(const std::string& text, const Phrases& phrases, double stepsPerBar);

}  // namespace bake

/*
 * Turns written music into timed notes. `ParseMelody` runs one `Parser` over the text, which
 * splits it at white space and takes each word as a bar line, a phrase to expand in place or a
 * chord. The running `melody.length` ties them together: it gives each chord its start and each
 * bar line the position to check, so words must be read in order.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

/// Removes `mark` and what follows it from `word`, and gives what followed.
std::optional<std::string> CutSuffix(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos)
        return std::nullopt;
    std::string suffix = word.substr(at + 1);
    word.resize(at);
    return suffix;
}

/// "2", "0.5" or "2/3".
double ParseAmount(std::string text) {
    // The cut is at the first stroke and both sides are parsed again, so "2/3" gives about 0.667
    // and a divisor of zero is refused before the division.
    if (const auto divisor = CutSuffix(text, '/'))
        return ParseAmount(text) / ParseAmount(*divisor);
    double amount = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, amount).ptr != end || !std::isfinite(amount) || amount <= 0)
        throw std::runtime_error(fmt::format("'{}' is not a positive number", text));
    return amount;
}

/// "C4", "F#5" or "Bb2".
double ParsePitch(const std::string& text) {
    // A letter's index is its distance from C in semitones, with spaces where the black keys lie.
    // A is at 9, so "A4" gives 12 * 5 + 9 = 69.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t semitone = kLetters.find(text[0]);
    const int accidental = text.size() == 3 ? (text[1] == '#') - (text[1] == 'b') : 0;
    if (semitone == std::string::npos || text.size() != (accidental ? 3 : 2) || !std::isdigit(text.back()))
        throw std::runtime_error(fmt::format("'{}' is not a note", text));
    return 12 * (text.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

/// Writes words down as notes, one after another.
struct Parser {
    const Phrases& phrases;
    double stepsPerBar;
    Melody melody;

    void ReadText(const std::string& text, int depth) {
        constexpr int kDeepestPhrase = 16;
        if (depth > kDeepestPhrase)
            throw std::runtime_error("a phrase contains itself");
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            const double times = ParseAmount(CutSuffix(word, '*').value_or("1"));
            for (int i = 0; i < times; ++i) {
                if (word == "|")
                    CheckBarLine();
                else if (word.starts_with('$'))
                    ReadText(Phrase(word.substr(1)), depth + 1);
                else
                    ReadChord(word);
            }
        }
    }

    const std::string& Phrase(const std::string& name) const {
        if (!phrases.contains(name))
            throw std::runtime_error(fmt::format("there is no phrase '{}'", name));
        return phrases.at(name);
    }

    void CheckBarLine() const {
        const double bars = melody.length / stepsPerBar;
        // Lengths such as 2/3 add up with rounding errors, so a count of bars that is nearly whole
        // passes.
        if (std::abs(bars - std::round(bars)) > 1e-6)
            throw std::runtime_error(fmt::format("a bar line stands after {:g} bars", bars));
    }

    void ReadChord(std::string word) {
        Note note{.start = melody.length};
        note.accent = ParseAmount(CutSuffix(word, '@').value_or("1"));
        note.length = ParseAmount(CutSuffix(word, ':').value_or("1"));
        // A rest takes time as well, so this comes before the return.
        melody.length += note.length;
        if (word == ".")
            return;
        std::istringstream pitches(word);
        for (std::string pitch; std::getline(pitches, pitch, '+'); ++note.placeInChord) {
            const auto target = CutSuffix(pitch, '>');
            note.pitch = ParsePitch(pitch);
            note.endPitch = ParsePitch(target.value_or(pitch));
            melody.notes.push_back(note);
        }
    }
};

}  // namespace

Melody ParseMelody(const std::string& text, const Phrases& phrases, double stepsPerBar) {
    Parser parser{phrases, stepsPerBar};
    parser.ReadText(text, 0);
    return std::move(parser.melody);
}

}  // namespace bake

/*
 * Turns a character of a stage's layout into the bubble it stands for. Colours come in runs of
 * five neighbouring characters, which share one table entry and differ only in kind, and
 * everything else has an entry of its own.
 */
#include "play/field/layout_character.h"

#include <algorithm>
#include <utility>

namespace {

using Role = LayoutCharacter::Role;

/// Each stands for five characters in a row, one for each colour.
constexpr std::pair<char, LayoutCharacter> kSeries[] = {
    {'1', {Kind::Red}},
    {'a', {Kind::Red, Role::Collectible}},
    {'f', {.kind = Kind::RedStone, .stoneLife = 2}},
    {'k', {.kind = Kind::RedStone, .stoneLife = 1}},
};

constexpr std::pair<char, LayoutCharacter> kSingles[] = {
    {'*', {Kind::Block}},
    {'+', {.kind = Kind::GreyStone, .stoneLife = 2}},
    {'x', {.kind = Kind::GreyStone, .stoneLife = 1}},
    {'0', {Kind::Chameleon}},
    {'z', {Kind::Shell}},
    {'y', {Kind::Blank}},
    {'u', {Kind::Blank, Role::RandomBlank}},
    {'w', {Kind::Bomb}},
    {'s', {.kind = Kind::Bomb, .timeLimit = 5}},
    {'v', {Kind::Wild}},
    {'~', {Kind::RowBlaster}},
    {'|', {Kind::ColumnBlaster}},
    {'=', {Kind::ColorBlaster}},
    {'&', {Kind::Infector}},
    {'%', {Kind::Sprouter}},
    {'t', {Kind::Treasure}},
    {'r', {.kind = Kind::DoomCounter, .timeLimit = 5}},
    {'q', {.kind = Kind::BotherSpawner, .timeLimit = 5}},
    {'p', {.kind = Kind::BubbleSpawner, .timeLimit = 1}},
    {';', {Kind::Danger}},
    {'<', {Kind::RowFiller}},
    {'>', {Kind::ColumnFiller}},
    {'?', {.role = Role::RandomColor}},
    {'!', {.role = Role::RandomBother}},
};

}  // namespace

std::optional<LayoutCharacter> LayoutCharacter::Decode(char character) {
    for (auto [first, meaning] : kSeries) {
        // The distance from the first character is the colour: 'h' is 2 after 'f' and gives a
        // GreenStone with two lives, while 'k' is 5 after it and falls to the next series.
        if (const int color = character - first; color >= 0 && color < normalBubbleNum) {
            // Works because the colours, and the colour stones, follow each other in the same
            // order in `Kind`.
            meaning.kind = static_cast<Kind>(static_cast<int>(meaning.kind) + color);
            return meaning;
        }
    }
    // The empty cell's '-' is in neither table, so it ends here with nothing, as an unknown
    // character does.
    const auto* single = std::ranges::find(kSingles, character, &std::pair<char, LayoutCharacter>::first);
    return single == std::end(kSingles) ? std::nullopt : std::optional(single->second);
}

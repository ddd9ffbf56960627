/*
 * Draws stages as a grid of captioned cards and returns the picture. DrawSheet sets up a runtime
 * and a window sized to the number of cards, places a group for each entry and captures a single
 * frame. FillCard lays out one card in field units, and AddBubble puts the sprites of one cell on
 * it.
 */
#include "stages/sheet.h"

#include <algorithm>

#include "engine/runtime.h"
#include "host/window.h"
#include "play/field/layout_character.h"
#include "scenes/kit/node.h"

namespace stages {
namespace {

using engine::Vec2;
using scenes::Node;

constexpr int kCardsAcross = 10;
const glm::ivec2 kCardPixels{200, 184};

// A card is laid out in the field's units, in which the sprites have their natural size.
constexpr float kUnitsPerPixel = 2.6f;
// 200 by 184 pixels make 520 by 478.4 units.
const Vec2 kCard = Vec2(kCardPixels) * kUnitsPerPixel;
// Rows of a hex grid lie closer than columns, by half the root of 3: 41.74 * 0.866 = 36.15.
constexpr Vec2 kPitch{41.74f, 36.15f};
// Centres the field across the card. From the first cell of a plain row to the last of a shifted
// one is 10.5 pitches, or 438.27, and half of that lies to the left.
constexpr Vec2 kFirstCell{-219.13f, 150};
constexpr float kGap = 16;
constexpr float kCaptionHeight = 202;

std::string_view SpriteOf(const LayoutCharacter& character) {
    const size_t kind = IndexOf(character.kind);
    // The breaking sprites have a list of their own that starts at the grey stone, so the index is
    // counted from there.
    return character.stoneLife == 1 ? spriteBreakStoneNames.at(kind - IndexOf(Kind::GreyStone))
                                    : spriteNames.at(kind);
}

void AddBubble(Node card, Vec2 at, const LayoutCharacter& character) {
    card.AddSprite("Bubble", SpriteOf(character), at);
    if (character.role == LayoutCharacter::Role::Collectible)
        card.AddSprite("Collectible", "mage_manual", at);
    else if (character.role != LayoutCharacter::Role::None)
        card.AddSprite("RandomMarker", "block_25_1", at);
    else if (character.timeLimit > 1)
        card.AddSprite("Count", "num_" + std::to_string(character.timeLimit), at + Vec2(11, -8))
            .transform()
            .SetScale(engine::Vec3(0.6f));
}

void FillCard(Node card, const SheetEntry& entry) {
    card.AddSprite("Sky", "white", {0, 0}, kCard - kGap).color = palette::kNightDeep;
    card.AddLabel("Caption", entry.caption, {0, kCaptionHeight},
                  scenes::Cream(36).Within(kCard.x - 2 * kGap));
    for (const Cell cell : Grid().Cells()) {
        // Cells that decode to nothing, such as empty ones, get no sprite.
        if (const auto character = LayoutCharacter::Decode(entry.layout.at(Grid().IndexOf(cell)))) {
            const Vec2 shift(HexGrid::IsShifted(cell.y) ? 0.5f : 0, 0);
            // Rows count downwards but the field's y points up, hence the minus.
            AddBubble(card, kFirstCell + (Vec2(cell.x, -cell.y) + shift) * kPitch, *character);
        }
    }
}

}  // namespace

engine::Image DrawSheet(const std::vector<SheetEntry>& entries) {
    // Rounds up, so 23 entries take (23 + 9) / 10 = 3 rows. Without entries one row remains, which
    // keeps the height from being 0.
    const int rows = std::max(1, (static_cast<int>(entries.size()) + kCardsAcross - 1) / kCardsAcross);
    const glm::ivec2 cards(kCardsAcross, rows);

    engine::RuntimeOptions options;
    options.platform.screenSize = Vec2(cards) * kCard;
    engine::Runtime runtime(options);
    host::Window window(cards.x * kCardPixels.x, cards.y * kCardPixels.y);

    const Node sheet = Node::Screen("Sheet");
    // Brings the height of all cards together to 2, with the width in proportion.
    sheet.transform().SetScale(engine::Vec3(2 / options.platform.screenSize.y));
    for (int index = 0; const SheetEntry& entry : entries) {
        // Counts in cards from the middle of the sheet: ten columns run from -4.5 to 4.5. The
        // index is divided as an integer, the centre as a float.
        const Vec2 fromCentre = Vec2(index % kCardsAcross, index / kCardsAcross) - Vec2(cards - 1) / 2.0f;
        FillCard(sheet.AddGroup("Card", fromCentre * Vec2(kCard.x, -kCard.y)), entry);
        ++index;
    }

    // The order matters: the step comes before the drawing, and the capture reads what was drawn.
    runtime.Step();
    window.Draw();
    return window.Renderer().Capture();
}

}  // namespace stages

/*
 * Checks that a layout is fit to ship and owns the grid that gives its characters their order.
 * FaultsOf first has HeldCells spread support from the roof and the stones through touching
 * bubbles, then judges each filled cell by the result.
 */
#include "stages/layout.h"

#include <fmt/core.h>

#include "play/field/layout_character.h"

namespace stages {
namespace {

void MarkHeld(const Layout& layout, Cell cell, std::vector<bool>& held) {
    const size_t index = Grid().IndexOf(cell);
    if (held[index] || layout[index] == LayoutCharacter::kEmpty)
        return;
    // Set before the recursion, since neighbours lead back here and would otherwise never stop.
    held[index] = true;
    for (const Cell neighbour : Grid().Neighbours(cell))
        MarkHeld(layout, neighbour, held);
}

std::vector<bool> HeldCells(const Layout& layout) {
    std::vector<bool> held(layout.size());
    for (const Cell cell : Grid().Cells()) {
        const auto character = LayoutCharacter::Decode(layout[Grid().IndexOf(cell)]);
        // An unknown character starts no spread, but MarkHeld passes through it, so bubbles that
        // hang from it are not faulted as well.
        if (character && (cell.y == 0 || IsStone(character->kind)))
            MarkHeld(layout, cell, held);
    }
    return held;
}

}  // namespace

const HexGrid& Grid() {
    // Built on the first call and shared from then on.
    static const HexGrid grid(kColumns, kRows);
    return grid;
}

std::vector<std::string> FaultsOf(const Layout& layout) {
    // Returns at once, because everything below indexes the layout by cell.
    if (layout.size() != Grid().Cells().size())
        return {fmt::format("has {} cells, not {}", layout.size(), Grid().Cells().size())};

    std::vector<std::string> faults;
    const std::vector<bool> held = HeldCells(layout);
    bool hasCollectible = false;
    for (const Cell cell : Grid().Cells()) {
        const char letter = layout[Grid().IndexOf(cell)];
        if (letter == LayoutCharacter::kEmpty)
            continue;
        const auto character = LayoutCharacter::Decode(letter);
        // Only the first fault that applies is named, so a cell adds one line at most.
        const char* fault = !character                    ? "is no layout character"
                            : cell.y >= kUsableRows       ? "is in the last three rows"
                            : !held[Grid().IndexOf(cell)] ? "hangs from neither the roof nor a stone"
                                                          : nullptr;
        if (fault)
            faults.push_back(fmt::format("cell ({}, {}): '{}' {}", cell.x, cell.y, letter, fault));
        hasCollectible |= character && character->role == LayoutCharacter::Role::Collectible;
    }
    if (!hasCollectible)
        faults.emplace_back("has no collectible");
    return faults;
}

}  // namespace stages

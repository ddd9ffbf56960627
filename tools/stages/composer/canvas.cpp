/*
 * Answers questions about a layout being drawn: which spots touch, which bubbles burst together
 * and which would fall. Groups and support both come from one breadth-first search, Spread, which
 * differs only in its starts and in the spots it lets through. Nothing is cached between calls, so
 * the answers follow each change to the layout.
 */
#include "stages/composer/canvas.h"

#include <algorithm>
#include <bitset>

#include "play/field/layout_character.h"

namespace stages {
namespace {

/// A set of spots.
class Marks {
public:
    bool Has(Spot spot) const { return bits[IndexOf(spot)]; }
    void Add(Spot spot) { bits.set(IndexOf(spot)); }

private:
    static size_t IndexOf(Spot spot) { return Grid().IndexOf(spot.ToCell()); }

    std::bitset<size_t{kColumns} * kRows> bits;
};

/// The starts and all that they lead to through spots that pass, each of them marked.
Spots Spread(Spots found, Marks& marks, auto passes) {
    for (const Spot start : found)
        marks.Add(start);
    // Goes by index because `found` grows inside the loop, which would invalidate iterators. The
    // starts are not put to `passes`.
    for (size_t next = 0; next < found.size(); ++next) {
        for (const Spot other : Canvas::Around(found[next])) {
            if (!marks.Has(other) && passes(other)) {
                marks.Add(other);
                found.push_back(other);
            }
        }
    }
    return found;
}

// The start should be coloured: from a spot of colour 0 this spreads over all adjoining spots
// without a colour, empty ones included.
Spots SpreadColor(const Canvas& canvas, Spot start, Marks& marks) {
    return Spread({start}, marks, [&](Spot other) { return canvas.ColorAt(other) == canvas.ColorAt(start); });
}

// The last cell of an odd row has `u` equal to kColumns, one past kReach, and so drops out.
bool IsDrawable(Spot spot) {
    return spot.Out() <= Spot::kReach && spot.y < kUsableRows;
}

}  // namespace

// A step to another row also moves half a cell sideways, and a step along a row moves two halves.
// For 2 rows and 6 half cells that is 2 + (6 - 2) / 2 = 4.
int Spot::DistanceTo(Spot other) const {
    const int rows = std::abs(y - other.y);
    return rows + std::max(0, (std::abs(u - other.u) - rows) / 2);
}

const Spots& Canvas::All() {
    static const Spots all = [] {
        Spots spots;
        for (const Cell cell : Grid().Cells()) {
            if (IsDrawable(Spot::Of(cell)))
                spots.push_back(Spot::Of(cell));
        }
        return spots;
    }();
    return all;
}

SmallList<Spot, 6> Canvas::Around(Spot spot) {
    SmallList<Spot, 6> around;
    for (const Cell cell : Grid().Neighbours(spot.ToCell())) {
        if (IsDrawable(Spot::Of(cell)))
            around.push_back(Spot::Of(cell));
    }
    return around;
}

void Canvas::PutPair(Spot spot, char character) {
    // Compared before the spot itself changes, or the two would no longer be alike.
    if (At(spot.Mirrored()) == At(spot))
        Put(spot.Mirrored(), character);
    Put(spot, character);
}

void Canvas::Erase(Spot spot) {
    Put(spot, LayoutCharacter::kEmpty);
}

bool Canvas::IsFilled(Spot spot) const {
    return At(spot) != LayoutCharacter::kEmpty;
}

bool Canvas::IsPlain(Spot spot) const {
    // A bubble with a collectible fails here: 'b' has the colour '2', which is not its own
    // character.
    return At(spot) == ColorAt(spot);
}

char Canvas::ColorAt(Spot spot) const {
    for (const char first : {'1', 'a'}) {
        if (const int color = At(spot) - first; color >= 0 && color < normalBubbleNum)
            return static_cast<char>('1' + color);
    }
    return 0;
}

Spots Canvas::Filled() const {
    Spots filled = All();
    std::erase_if(filled, [this](Spot spot) { return !IsFilled(spot); });
    return filled;
}

int Canvas::FilledAround(Spot spot) const {
    return static_cast<int>(
        std::ranges::count_if(Around(spot), [this](Spot other) { return IsFilled(other); }));
}

bool Canvas::IsOpenBelow(Spot spot) const {
    return std::ranges::none_of(All(), [&](Spot other) {
        // Rows are offset by half a cell, so a bubble half a cell to either side blocks the way
        // too.
        return other.y > spot.y && std::abs(other.u - spot.u) <= 1 && IsFilled(other);
    });
}

Spots Canvas::GroupAt(Spot spot) const {
    Marks marks;
    return SpreadColor(*this, spot, marks);
}

std::vector<Spots> Canvas::Groups() const {
    std::vector<Spots> groups;
    // Shared by all the searches, so a group is listed once, from its first spot.
    Marks marks;
    for (const Spot spot : All()) {
        if (ColorAt(spot) && !marks.Has(spot))
            groups.push_back(SpreadColor(*this, spot, marks));
    }
    return groups;
}

Spots Canvas::Loose() const {
    Spots loose = Filled();
    Spots anchors = loose;
    // Keeps the whole top row and, below it, only stones. Coloured bubbles are dropped first, so
    // Decode sees just the filled, uncoloured spots under the roof.
    std::erase_if(anchors, [this](Spot spot) {
        if (spot.y == 0 || ColorAt(spot))
            return spot.y != 0;
        return !IsStone(LayoutCharacter::Decode(At(spot))->kind);
    });
    Marks held;
    Spread(anchors, held, [this](Spot other) { return IsFilled(other); });
    std::erase_if(loose, [&](Spot spot) { return held.Has(spot); });
    return loose;
}

}  // namespace stages

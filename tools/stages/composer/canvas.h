#pragma once

#include <cstdlib>
#include <vector>

#include "stages/layout.h"

namespace stages {

/// A cell as seen from the field's mirror axis. `u` counts half cells, so it is odd on odd rows.
struct Spot {
    static constexpr int kReach = kColumns - 1;

    int u = 0;
    int y = 0;

    static Spot Of(Cell cell) { return {2 * cell.x + cell.y % 2 - kReach, cell.y}; }
    Cell ToCell() const { return {(u + kReach) / 2, y}; }

    /// Half cells from the axis.
    int Out() const { return std::abs(u); }
    Spot Mirrored() const { return {-u, y}; }
    Spot Folded() const { return {Out(), y}; }

    /// Steps from cell to cell.
    int DistanceTo(Spot other) const;

    bool operator==(const Spot&) const = default;
};

using Spots = std::vector<Spot>;

/// A layout being drawn. It keeps to the cells that have a mirror image, which the last of an odd row lacks.
class Canvas {
public:
    /// Every spot that may be drawn on, row by row.
    static const Spots& All();
    static SmallList<Spot, 6> Around(Spot spot);

    char At(Spot spot) const { return layout[Grid().IndexOf(spot.ToCell())]; }
    void Put(Spot spot, char character) { layout[Grid().IndexOf(spot.ToCell())] = character; }

    /// Changes the mirror image too, where the two are alike.
    void PutPair(Spot spot, char character);
    void Erase(Spot spot);

    bool IsFilled(Spot spot) const;
    /// Whether it is a coloured bubble and nothing more.
    bool IsPlain(Spot spot) const;
    /// The plain character of a coloured bubble, whether or not it carries a collectible; otherwise 0.
    char ColorAt(Spot spot) const;

    Spots Filled() const;
    int FilledAround(Spot spot) const;
    /// Whether a shot from straight below would get this far.
    bool IsOpenBelow(Spot spot) const;

    /// The bubbles that burst together with this one.
    Spots GroupAt(Spot spot) const;
    std::vector<Spots> Groups() const;
    /// The bubbles that neither the roof nor a stone holds up.
    Spots Loose() const;

    const Layout& ToLayout() const { return layout; }

private:
    Layout layout = Layout(size_t{kColumns} * kRows, '-');
};

}  // namespace stages

/*
 * Scores a shot against a snapshot of the field: the constructor copies kinds and worths into
 * arrays by cell index, and the scoring walks those. The shot grows into a group of its colour
 * from the cell where it lands. A group that is big enough is scored by what would burst, blow up
 * or fall, a smaller one by where the shot stays. The snapshot is not refreshed, so a judge serves
 * one state of the field, and the field must outlive it.
 */
#include "stages/bot/judge.h"

#include <glm/geometric.hpp>

#include <vector>

namespace stages {
namespace {

constexpr float kRuin = -1000;
constexpr float kCollectibleWorth = 40;
constexpr float kDoomWorth = 150;
constexpr float kNuisanceWorth = 6;
// Counts both ways: a bubble near a collectible is worth more to remove, and a shot that sticks
// there without a pair costs as much.
constexpr float kNearnessWorth = 5;
constexpr float kCrackShare = 0.8f;

/// The rows from here down are close enough to the limit for a player to worry.
constexpr int kWorryingRow = 8;

const SmallList<size_t, 6>& NeighboursOf(size_t index) {
    static const std::vector<SmallList<size_t, 6>> table = [] {
        std::vector<SmallList<size_t, 6>> lists(Grid().Cells().size());
        for (const Cell cell : Grid().Cells()) {
            for (const Cell neighbour : Grid().Neighbours(cell))
                lists[Grid().IndexOf(cell)].push_back(Grid().IndexOf(neighbour));
        }
        return lists;
    }();
    return table[index];
}

// Nothing down to row 8, then the square of the rows beyond: row 9 gives 1, row 11 gives 9.
float Worry(int row) {
    const auto depth = static_cast<float>(std::max(row - kWorryingRow, 0));
    return depth * depth;
}

/// What touching a bubble costs, whatever comes of the shot.
float Provocation(Kind kind) {
    switch (kind) {
        case Kind::Danger:
            // Added to the rest of the score, not returned in its place, so ruinous shots still
            // rank among themselves.
            return kRuin;
        case Kind::RowFiller:
        case Kind::ColumnFiller:
            return -14;
        case Kind::Infector:
        case Kind::Sprouter:
            return -6;
        default:
            return 0;
    }
}

// Leans on the order of Kind: all from RowBlaster to ColorBlaster go off, and Blast takes any that
// is neither row nor column for a colour blaster.
bool GoesOff(Kind kind) {
    return kind == Kind::Bomb || (kind >= Kind::RowBlaster && kind <= Kind::ColorBlaster);
}

}  // namespace

Judge::Judge(const BubbleManager& field) : field(field) {
    std::vector<engine::Vec2> collectibles;
    for (const Cell cell : Grid().Cells()) {
        if (const Bubble& bubble = field.At(cell); bubble.IsShown() && bubble.diamondFlag)
            collectibles.push_back(bubble.Position());
    }

    // Hidden cells get a nearness too, since StickWorth asks for that of the empty cell where a
    // shot lands. One bubbleOffsetX from a collectible it is 1 / (1 + 1) = 0.5; without
    // collectibles it stays 0.
    for (size_t index = 0; index < kCells; ++index) {
        const Bubble& bubble = field.At(Grid().Cells()[index]);
        for (const engine::Vec2 place : collectibles)
            nearness[index] = std::max(
                nearness[index], 1 / (1 + glm::distance(place, bubble.Position()) / field.bubbleOffsetX));
        if (!bubble.IsShown())
            continue;

        const Kind kind = kinds[index] = bubble.bubbleColor;
        shown[index] = true;
        sturdy[index] = bubble.stoneLife > 1;
        worth[index] = bubble.diamondFlag          ? kCollectibleWorth
                       : kind == Kind::DoomCounter ? kDoomWorth
                       : kind > Kind::DoomCounter  ? kNuisanceWorth
                                                   : 0;
        // A collectible in row 10 comes to 40 + 0.5 + 5 + 4 / 2 = 47.5. Hidden cells keep 0, so
        // BurstWorth can add them up unchecked.
        worth[index] += 0.5f + kNearnessWorth * nearness[index] + Worry(bubble.indexY) / 2;
    }
}

float Judge::Worth(const BubbleManager::Arrival& arrival, Kind shot) const {
    // A row below 0 has no index, so Block stands in, which costs nothing to touch.
    const Kind touched = arrival.touched.y < 0 ? Kind::Block : kinds[Grid().IndexOf(arrival.touched)];
    const Cell cell = touched == Kind::Shell
                          ? arrival.touched
                          : field.LandingCell(arrival.touched, arrival.isSameLine, arrival.isRight);
    if (!Grid().Contains(cell))
        return kRuin;

    Cells group;
    // After an Infector the group stays empty, so the shot is scored as one that sticks.
    if (touched != Kind::Infector)
        Gather(Grid().IndexOf(cell), shot, group);
    const bool bursts = static_cast<int>(group.count()) >= field.bubbleReleaseCount;
    return Provocation(touched) + (bursts ? BurstWorth(group, shot) : StickWorth(cell, group));
}

// The first cell is marked untested, as the shot is not in the snapshot. Wild bubbles join and
// carry the search on.
void Judge::Gather(size_t index, Kind color, Cells& group) const {
    group[index] = true;
    for (const size_t other : NeighboursOf(index)) {
        if (!group[other] && (Is(other, color) || Is(other, Kind::Wild)))
            Gather(other, color, group);
    }
}

// Marking a cell before going on ends the recursion where blasters reach each other. The shot's
// colour is handed down the chain, so a colour blaster set off by a bomb still clears that colour.
void Judge::Blast(size_t index, Kind color, Cells& gone) const {
    if (!shown[index] || gone[index])
        return;
    gone[index] = true;
    if (kinds[index] == Kind::Bomb) {
        for (const size_t other : NeighboursOf(index))
            Blast(other, color, gone);
    } else if (GoesOff(kinds[index])) {
        for (size_t other = 0; other < kCells; ++other) {
            const bool reached = kinds[index] == Kind::RowBlaster      ? other / kColumns == index / kColumns
                                 : kinds[index] == Kind::ColumnBlaster ? other % kColumns == index % kColumns
                                                                       : Is(other, color);
            if (reached)
                Blast(other, color, gone);
        }
    }
}

void Judge::Hold(size_t index, const Cells& gone, Cells& held) const {
    if (!shown[index] || gone[index] || held[index])
        return;
    held[index] = true;
    for (const size_t other : NeighboursOf(index))
        Hold(other, gone, held);
}

float Judge::BurstWorth(const Cells& group, Kind color) const {
    Cells gone = group;
    Cells cracked;
    for (size_t index = 0; index < kCells; ++index) {
        if (!group[index])
            continue;
        // Only the group's own neighbours are tried, so a stone beside a blast is not cracked by
        // it.
        for (const size_t other : NeighboursOf(index)) {
            if (GoesOff(kinds[other]))
                Blast(other, color, gone);
            else if (shown[other] && (kinds[other] == Kind::GreyStone || StoneColor(kinds[other]) == color))
                (sturdy[other] ? cracked : gone).set(other);
        }
    }

    // Has to wait until `gone` is complete. Whatever the top row and the remaining stones do not
    // reach would fall.
    Cells held;
    for (size_t index = 0; index < kCells; ++index) {
        if (index < kColumns || IsStone(kinds[index]))
            Hold(index, gone, held);
    }
    float total = 0;
    for (size_t index = 0; index < kCells; ++index)
        total += worth[index] * (!held[index] ? 1 : cracked[index] ? kCrackShare : 0);
    return total;
}

// A shot that bursts nothing should make a pair where that will help, and otherwise stay out of the way.
float Judge::StickWorth(Cell cell, const Cells& group) const {
    if (cell.y >= kRows - 1)
        return kRuin;
    const size_t index = Grid().IndexOf(cell);
    float total = -2 * Worry(cell.y) - 0.1f * static_cast<float>(cell.y);
    for (const size_t other : NeighboursOf(index)) {
        // The cap keeps a pair's gain to 1 + 10 / 2 = 6 at most, even beside a collectible worth
        // 47.5.
        if (group[other] || Is(other, Kind::Blank))
            return total + 1 + std::min(worth[other], 2 * kNearnessWorth) / 2;
    }
    return total - kNearnessWorth * nearness[index];
}

}  // namespace stages

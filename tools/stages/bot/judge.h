#pragma once

#include <array>
#include <bitset>

#include "play/field/bubble_manager.h"
#include "stages/layout.h"

namespace stages {

/// What a player makes of a shot by looking at the field: a rough idea of what it would take away, one turn
/// ahead. It only chooses shots; the real field decides what they do.
class Judge {
public:
    explicit Judge(const BubbleManager& field);

    /// Higher is better.
    float Worth(const BubbleManager::Arrival& arrival, Kind shot) const;

private:
    static constexpr size_t kCells = size_t{kColumns} * kRows;
    using Cells = std::bitset<kCells>;

    bool Is(size_t index, Kind kind) const { return shown[index] && kinds[index] == kind; }

    void Gather(size_t index, Kind color, Cells& group) const;
    void Blast(size_t index, Kind color, Cells& gone) const;
    void Hold(size_t index, const Cells& gone, Cells& held) const;
    float BurstWorth(const Cells& group, Kind color) const;
    float StickWorth(Cell cell, const Cells& group) const;

    const BubbleManager& field;
    std::array<Kind, kCells> kinds{};
    std::array<float, kCells> worth{};     ///< Of being rid of the bubble in a cell.
    std::array<float, kCells> nearness{};  ///< To the nearest collectible, from 1 down towards 0.
    Cells shown;
    Cells sturdy;  ///< Stones that a crack would leave standing.
};

}  // namespace stages

#pragma once

/// What a cell of the block board holds. An `AutoRelease` type goes off by itself at the next judge.
enum class BlockType {
    Normal,
    SameColorRelease,  ///< The colour bomb.
    AutoReleaseSameColorRelease,
    Bomb,
    AutoReleaseBomb,
    LineXRelease,  ///< The row blaster.
    LineYRelease,  ///< The column blaster.
    AutoReleaseLineXRelease,
    AutoReleaseLineYRelease,
    CrossRelease,  ///< Blasts its row and its column.
    AutoReleaseCrossRelease,
    AddTime,
    Clear,    ///< Has to be brought down to the bottom, where it leaves.
    Hinder,   ///< Stands still until something bursts beside it.
    Hinder2,  ///< The same, twice over.
    Empty,    ///< A hole, which the board fills.
    Lock,     ///< Counts in runs, but cannot move until one has freed it.
    Hide,     ///< Blocks fall past this one and the next.
    Wall,
    Total,
};

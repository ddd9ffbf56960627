#pragma once

#include <array>
#include <optional>
#include <string_view>

/// What a bubble is. The numbers index the field's tables.
enum class Kind {
    Red,
    Blue,
    Green,
    Yellow,
    Purple,
    Block,      ///< Does nothing, and leaves only by a blast or a fall.
    GreyStone,  ///< Holds others up like the roof. Any burst beside it cracks it.
    RedStone,   ///< Likewise, but only a burst of its own colour does.
    BlueStone,
    GreenStone,
    YellowStone,
    PurpleStone,
    Chameleon,      ///< Takes the colour of a burst beside it.
    Shell,          ///< Is filled by the shot that touches it.
    Blank,          ///< Takes the colour of a bubble that lands beside it.
    Bomb,           ///< Blasts its neighbours. One with a count goes off by itself.
    Wild,           ///< Joins any group.
    RowBlaster,     ///< Blasts its row.
    ColumnBlaster,  ///< Blasts its column.
    ColorBlaster,   ///< Bursts every bubble of the colour that landed.
    Infector,       ///< The shot that touches it becomes another.
    Sprouter,       ///< Grows two bubbles when it is touched.
    Treasure,       ///< Opens into something helpful.
    DoomCounter,    ///< Loses the stage when its count runs out.
    BotherSpawner,  ///< Puts a nuisance beside itself every five turns.
    BubbleSpawner,  ///< Puts a bubble beside itself every turn.
    Danger,         ///< Loses the stage when it is touched.
    RowFiller,      ///< Fills its row when it is touched.
    ColumnFiller,   ///< Fills the column above it when it is touched.
};

inline constexpr size_t kKindCount = static_cast<size_t>(Kind::ColumnFiller) + 1;
inline constexpr int normalBubbleNum = 5;
inline constexpr int colorStoneIndex = static_cast<int>(Kind::RedStone);

inline constexpr std::array<std::string_view, kKindCount> spriteNames{
    "block_1_1",  "block_2_1",  "block_3_1",  "block_4_1",  "block_5_1",  "block_7_1",
    "block_8_1",  "block_9_1",  "block_10_1", "block_11_1", "block_12_1", "block_14_1",
    "block_15_1", "block_17_1", "block_16_1", "block_18_1", "block_19_1", "block_20_1",
    "block_21_1", "block_22_1", "block_23_1", "block_24_1", "block_27_1", "block_28_1",
    "block_31_1", "block_32_1", "block_28_1", "block_29_1", "block_30_1"};

/// The stones with one hit left, from the grey one on.
inline constexpr std::array<std::string_view, 6> spriteBreakStoneNames{
    "block_8_2", "block_9_2", "block_10_2", "block_11_2", "block_12_2", "block_14_2"};

constexpr size_t IndexOf(Kind kind) {
    return static_cast<size_t>(kind);
}

constexpr bool IsColor(Kind kind) {
    return kind <= Kind::Purple;
}

constexpr bool IsStone(Kind kind) {
    return kind >= Kind::GreyStone && kind <= Kind::PurpleStone;
}

/// The colour of a colour stone; nothing for any other kind.
constexpr std::optional<Kind> StoneColor(Kind kind) {
    if (!IsStone(kind) || kind == Kind::GreyStone)
        return std::nullopt;
    return static_cast<Kind>(static_cast<int>(kind) - colorStoneIndex);
}

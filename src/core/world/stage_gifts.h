#pragma once

#include "core/save/save_data.h"

/// The items that come with the opening of a Normal stage, which may be chosen before a stage from then on.
/// Each is given with the clear that opens its stage, in the same save as its stars; the map only shows it.
struct StageGifts {
    static constexpr int UNLOCK_ALL_COLOR_BUBBLE = 5;
    static constexpr int UNLOCK_BOMB_BUBBLE = 10;
    static constexpr int UNLOCK_SAME_COLOR_BUBBLE = 20;
    static constexpr int UNLOCK_REFLECTION = 30;

    /// The counter of the item that comes with the opening of this Normal stage, or null.
    static int SaveData::Data::*OfOpening(int stage);
};

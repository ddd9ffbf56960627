/*
 * Maps a stage number to the save counter of its gift by searching a small table: stage 10 gives
 * the member pointer to `bombBubblePoint`, while stage 11 has no row and gives null.
 */
#include "core/world/stage_gifts.h"

#include <algorithm>
#include <array>

namespace {

struct Gift {
    int stage;
    int SaveData::Data::*counter;  ///< Gains one.
};

constexpr std::array<Gift, 4> kGifts{{
    {StageGifts::UNLOCK_ALL_COLOR_BUBBLE, &SaveData::Data::allColorBubblePoint},
    {StageGifts::UNLOCK_BOMB_BUBBLE, &SaveData::Data::bombBubblePoint},
    {StageGifts::UNLOCK_SAME_COLOR_BUBBLE, &SaveData::Data::sameColorBubblePoint},
    {StageGifts::UNLOCK_REFLECTION, &SaveData::Data::reflectionPoint},
}};

}  // namespace

int SaveData::Data::*StageGifts::OfOpening(int stage) {
    const auto gift = std::ranges::find(kGifts, stage, &Gift::stage);
    return gift == kGifts.end() ? nullptr : gift->counter;
}

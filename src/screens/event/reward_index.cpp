/*
 * Fills one row of the rewards list from a band of ranks: the amount, the ranks, and the present's
 * icon and name.
 */
#include "screens/event/reward_index.h"

#include <fmt/format.h>

#include "engine/scene/wiring.h"
#include "engine/widgets/text_layout.h"
#include "screens/gift/present_kind.h"

namespace {

constexpr Phrase kBand{.jp = "{}位 ～ {}位", .en = "Rank.{} ～ {}"};

}  // namespace

void RewardIndex::Fill(const event_replies::EventReward::EventRewardDto& band) {
    id = band.id;
    presentType = band.presentCatId;
    elementVolume = band.presentVolume;
    getCountLabel->SetText(std::to_string(elementVolume));
    // A band from 1 to 10 reads "Rank.1 ～ 10" in English.
    getRankLabel->SetText(fmt::format(fmt::runtime(kBand.Text()), band.ptNeededStart, band.ptNeededEnd));

    // A kind of present without an icon keeps the row's sprite as it was, and the name gives way
    // to the note that this version does not support it.
    if (const auto sprite = PresentIcon(presentType)) {
        icon->SetName(*sprite);
        itemNameLabel->SetText(engine::OneLine(IsTextJapanese() ? band.description : band.descriptionEn));
    } else {
        itemNameLabel->SetText(kVersionNotSupported.Text());
    }
}

void RewardIndex::Describe(engine::Wiring& wiring) const {
    wiring.Needs(getCountLabel, getRankLabel, itemNameLabel, icon);
}

#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "screens/event/event_replies.h"

/// One row of an event's rewards: a band of ranks, and the present that it wins.
class RewardIndex : public engine::Component {
public:
    engine::Ref<engine::Label> getCountLabel, getRankLabel, itemNameLabel;
    engine::Ref<engine::Sprite> icon;
    int id = 0;
    int presentType = 0;
    int elementVolume = 0;

    void Fill(const event_replies::EventReward::EventRewardDto& band);

    void Describe(engine::Wiring& wiring) const override;
};

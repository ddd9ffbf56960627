#pragma once

#include "engine/scene/component.h"

/// A shop's button for something that is bought with money.
class BuyButton : public engine::Component {
public:
    /// What a purchase report or a present from the server is about.
    enum class Category {
        AdFree = 0,
        Coin = 1,
        Cash = 2,
        ContinueTicket = 3,
        GachaTicket = 4,
        LifeUp = 5,
        StarBubble = 11,
        LifeLimitPlus = 13,
        BombBubble = 14,
        AllColorBubble = 15,
        SameColorBubble = 16,
        Diamond_1 = 21,
        Diamond_2 = 22,
        Diamond_3 = 23,
        Diamond_4 = 24,
        Diamond_5 = 25,
        Diamond_6 = 26,
        StageUnlock = 31,
        DifficultStageUnlock = 32,
        WednesdayEventStageUnlock = 33,
    };
};

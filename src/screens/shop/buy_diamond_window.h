#pragma once

#include "engine/scene/component.h"

/// The shop window in which diamonds are spent on items.
class BuyDiamondWindow : public engine::Component {
public:
    /// What an item report is about.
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
        Reflection = 17,
        Diamond = 21,
    };

    /// What happened to the item: bought with diamonds, used in a stage, or gained.
    enum class ItemId { Buy = 0, Use = 1, Get = 2 };

    /// Tells the game server that an item counter has changed. A report that fails is dropped.
    static void SendUserItemsData(Category itemCategory, ItemId itemId, int stageNumber, int itemNum,
                                  int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                  int diamondAfter);
};

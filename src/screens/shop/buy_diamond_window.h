#pragma once

#include "screens/shop/offer_window.h"

/// The shop window in which diamonds are spent on items.
class BuyDiamondWindow : public OfferWindow {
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

    engine::Ref<engine::Label> diamondText;
    engine::Ref<engine::Object> plusButton;  ///< Its `TouchMessage` leads to the diamond shop.
    int itemPrise = 0;                       ///< In diamonds.
    bool directFlag = false;                 ///< A click is `BuyStartDirectDiamond`, and not `BuyStart`.

    BuyDiamondWindow() : OfferWindow({.jp = "使用しますか？", .en = "Do you want to use this?"}) {}

    /// Pays and closes. With too few diamonds it stays open, and does what the plus button does.
    void BuyStart();

    /// The same, but with too few diamonds the `BuyButton` on this object sells the item for money.
    void BuyStartDirectDiamond();

    /// Tells the game server that an item counter has changed. A report that fails is dropped.
    static void SendUserItemsData(Category itemCategory, ItemId itemId, int stageNumber, int itemNum,
                                  int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                  int diamondAfter);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BuyDiamondWindow>& on);

private:
    void WriteLabels() override;
    void OnClick() { directFlag ? BuyStartDirectDiamond() : BuyStart(); }

    /// False when the diamonds do not suffice.
    bool Pay();
};

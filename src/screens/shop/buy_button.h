#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/shop/buy_window.h"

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

    engine::Ref<BuyWindow> buyWindow;
    std::string itemId;  ///< The product's id in the store.
    std::string titleJp, titleEn, textJp, textEn, itemSpriteName, buySuccessMethodName;
    std::vector<CallMethod> buySpecialMethodList;
    bool onClickFlag = true;     ///< A click opens the window.
    bool buyDirectFlag = false;  ///< A click starts the purchase.
    engine::Ref<engine::Object> itemNumText;

    void OpenBuyWindow();
    void DirectBuyItem();

    void UpdateItemNum(std::string_view itemPath, int itemNum);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BuyButton>& on);

private:
    /// What is handed over, and how it is reported.
    struct Sale {
        Category category;
        int amount;
        int rank = 1;
        int yen;
    };

    void OnClick();
    void FillWindow();

    // Each credits an item, saves and reports. Only a named message leads here: what the store has sold is
    // credited by `MainManager`.
    void BuySuccessLifePoint();
    void BuySccessContinueTicket();
    void BuySuccessStarBubble();
    void BuySuccessAddLifeLimit();
    void BuySuccessBombBubble();
    void BuySuccessAllColorBubble();
    void BuySuccessSameColorBubble();
    template <int index>
    void BuySuccessDiamond();

    void Grant(int& counter, const Sale& sale);
};

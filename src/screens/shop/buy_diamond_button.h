#pragma once

#include <array>
#include <string_view>

#include "screens/shop/buy_diamond_window.h"

/// The button of an item that costs diamonds: it offers the item, and hands it over once it is paid for.
class BuyDiamondButton : public engine::Component {
public:
    enum class ItemType {
        ContinueTicket,
        LifeUp,
        LifeLimitPlus,
        StarBubble,
        AllColorBubble,
        BombBubble,
        SameColorBubble,
        Reflection,
        Max,
    };

    /// One value for each item type.
    template <class Value>
    struct ItemTable {
        std::array<Value, static_cast<size_t>(ItemType::Max)> values;

        const Value& operator[](ItemType type) const { return values.at(static_cast<size_t>(type)); }
    };

    static const ItemTable<const char*> titleJP, titleEN, textJP, textEN, itemSpriteName,
        buySuccessMethodName;
    static const ItemTable<int> itemPrice;

    ItemType itemType = ItemType::ContinueTicket;
    engine::Ref<BuyDiamondWindow> buyDiamondWindow;
    bool onClickFlag = true;  ///< A click opens the window.
    bool directFlag = false;  ///< Handed to the window.
    engine::Ref<engine::Object> itemNumText;

    /// Works also while this button is hidden.
    void OpenBuyWindow();

    void UpdateItemNum(std::string_view itemPath, int itemNum);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BuyDiamondButton>& on);

private:
    void OnClick();

    void BuySccessContinueTicket();
    void BuySuccessLifePoint();
    void BuySuccessAddLifeLimit();
    void BuySuccessStarBubble();
    void BuySuccessAllColorBubble();
    void BuySuccessBombBubble();
    void BuySuccessSameColorBubble();
    void BuySuccessReflection();
};

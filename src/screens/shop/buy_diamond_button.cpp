/*
 * Offers one item for diamonds and credits it after payment. The item type picks the texts,
 * sprite, price and success message from tables, and OpenBuyWindow copies them into the
 * BuyDiamondWindow. The window takes the diamonds and sends the success message back to this
 * button, whose method passes the matching counter to Grant. Grant then credits, saves and
 * reports.
 */
#include "screens/shop/buy_diamond_button.h"

#include "core/save/save_data.h"
#include "engine/scene/wiring.h"
#include "screens/shop/item_count.h"

namespace {

using Category = BuyDiamondWindow::Category;
using ItemType = BuyDiamondButton::ItemType;
using Record = SaveData::Data;
using Texts = BuyDiamondButton::ItemTable<const char*>;

/// The price has been taken but not saved: one save keeps the payment and the item together.
void Grant(ItemType type, Category category, int Record::*counter, int amount) {
    Record& record = SaveData::instance->data;
    const int before = record.*counter;
    SaveData::AddTo(record.*counter, amount);
    SaveData::instance->Save();

    // The diamonds are already gone, so the balance before the sale is worked out backwards. With
    // 20 diamonds and a price of 15 the record now holds 5, and the report says 5 + 15 = 20 before
    // and 5 after. This holds as long as the window charged the price from this same table.
    const int price = BuyDiamondButton::itemPrice[type];
    BuyDiamondWindow::SendUserItemsData(category, BuyDiamondWindow::ItemId::Buy, 0, amount, before,
                                        record.*counter, price, record.diamondPoint + price,
                                        record.diamondPoint);
}

}  // namespace

// The values of each table stand in the order of ItemType. A list that is too short still compiles
// and leaves null pointers or zeros at its end, so a new type needs an entry in every table.
const Texts BuyDiamondButton::titleJP{
    "バブル購入",  "ライフポイントx5", "ライフ上限+3",      "ブレイクバブルx3",
    "虹バブル x3", "ボムバブル x3",    "虹ハットバブル x3", "反射 x3",
};
// The amounts in the titles are plain text. "LifePoint x5" has to agree with the 5 credited in
// BuySuccessLifePoint, and so on for the others.
const Texts BuyDiamondButton::titleEN{
    "BuyBubble",
    "LifePoint x5",
    "LifeLimit+3",
    "Break Bubble x3",
    "AllColorBubble x3",
    "BombBubble x3",
    "SameColorBreakBubble x3",
    "Reflection x3",
};
const Texts BuyDiamondButton::textJP{
    "バブルが8個増えます。",
    "ステージに挑戦するためのポイントです",
    "ライフ上限が増えます",
    "どんなバブルでも破壊できます。",
    "全ての色のバブルと同じとして扱います。",
    "周りのバブルを破壊します。",
    "同じ色のバブルを全て破壊します。",
    "ターゲットが壁に反射するようになります",
};
const Texts BuyDiamondButton::textEN{
    "Increases 8 bubble.",
    "It is a point of order to challenge the stage",
    "Life limit increases.",
    "Destroy any bubble.",
    "The same as the bubble of all colors.",
    "Destroy the bubble around.",
    "Destroy all bubbles of the same color.",
    "Target will be to reflect on the wall.",
};
const Texts BuyDiamondButton::itemSpriteName{
    "ball", "life", "add_life", "block_26_1", "block_19_1", "block_18_1", "block_22_1", "reflect",
};
// Each name must also be registered in Receivers, spelled the same way.
const Texts BuyDiamondButton::buySuccessMethodName{
    "BuySccessContinueTicket",  "BuySuccessLifePoint",  "BuySuccessAddLifeLimit",    "BuySuccessStarBubble",
    "BuySuccessAllColorBubble", "BuySuccessBombBubble", "BuySuccessSameColorBubble", "BuySuccessReflection",
};
// In diamonds: 15 is for LifeLimitPlus, the third type.
const BuyDiamondButton::ItemTable<int> BuyDiamondButton::itemPrice{1, 1, 15, 2, 2, 2, 2, 2};

void BuyDiamondButton::Receivers(engine::ReceiverTable<BuyDiamondButton>& on) {
    on("OnClick", &BuyDiamondButton::OnClick);
    on("OpenBuyWindow", &BuyDiamondButton::OpenBuyWindow);
    on("BuySccessContinueTicket", &BuyDiamondButton::BuySccessContinueTicket);
    on("BuySuccessLifePoint", &BuyDiamondButton::BuySuccessLifePoint);
    on("BuySuccessAddLifeLimit", &BuyDiamondButton::BuySuccessAddLifeLimit);
    on("BuySuccessStarBubble", &BuyDiamondButton::BuySuccessStarBubble);
    on("BuySuccessAllColorBubble", &BuyDiamondButton::BuySuccessAllColorBubble);
    on("BuySuccessBombBubble", &BuyDiamondButton::BuySuccessBombBubble);
    on("BuySuccessSameColorBubble", &BuyDiamondButton::BuySuccessSameColorBubble);
    on("BuySuccessReflection", &BuyDiamondButton::BuySuccessReflection);
}

void BuyDiamondButton::Describe(engine::Wiring& wiring) const {
    wiring.Needs(buyDiamondWindow);
    wiring.Sends(object(), buySuccessMethodName[itemType]);
}

void BuyDiamondButton::OnClick() {
    if (onClickFlag)
        OpenBuyWindow();
}

void BuyDiamondButton::OpenBuyWindow() {
    BuyDiamondWindow& offer = *buyDiamondWindow;
    // The lookup is checked: an itemType of Max throws std::out_of_range.
    offer.buySccessMethodList = {{object(), buySuccessMethodName[itemType]}};
    offer.titleJp = titleJP[itemType];
    offer.titleEn = titleEN[itemType];
    offer.textJp = textJP[itemType];
    offer.textEn = textEN[itemType];
    // This is the amount the window will charge, and Grant reads the same entry again for its
    // report.
    offer.itemPrise = itemPrice[itemType];
    offer.itemSprite->SetName(itemSpriteName[itemType]);
    offer.directFlag = directFlag;
    offer.Open();
}

void BuyDiamondButton::UpdateItemNum(std::string_view itemPath, int itemNum) {
    itemNumText = ShowItemCount(itemPath, itemNum);
}

void BuyDiamondButton::BuySccessContinueTicket() {
    // ItemType finds the price and Category labels the report. They are separate enums, so each of
    // these methods has to name a matching pair along with the right counter.
    Grant(ItemType::ContinueTicket, Category::ContinueTicket, &Record::continuePoint, 1);
}

void BuyDiamondButton::BuySuccessLifePoint() {
    Grant(ItemType::LifeUp, Category::LifeUp, &Record::chancePoint, 5);
}

void BuyDiamondButton::BuySuccessAddLifeLimit() {
    constexpr int kLives = 3;
    // The lives that come with the higher limit are added first, so that the save in Grant
    // includes them. Only the change of chanceMax is reported.
    SaveData::AddTo(SaveData::instance->data.chancePoint, kLives);
    Grant(ItemType::LifeLimitPlus, Category::LifeLimitPlus, &Record::chanceMax, kLives);
}

void BuyDiamondButton::BuySuccessStarBubble() {
    Grant(ItemType::StarBubble, Category::StarBubble, &Record::starBubblePoint, 3);
}

void BuyDiamondButton::BuySuccessAllColorBubble() {
    Grant(ItemType::AllColorBubble, Category::AllColorBubble, &Record::allColorBubblePoint, 3);
}

void BuyDiamondButton::BuySuccessBombBubble() {
    Grant(ItemType::BombBubble, Category::BombBubble, &Record::bombBubblePoint, 3);
}

void BuyDiamondButton::BuySuccessSameColorBubble() {
    Grant(ItemType::SameColorBubble, Category::SameColorBubble, &Record::sameColorBubblePoint, 3);
}

void BuyDiamondButton::BuySuccessReflection() {
    Grant(ItemType::Reflection, Category::Reflection, &Record::reflectionPoint, 3);
}

/*
 * Sells items for money through a BuyWindow. A click copies this button's offer into the window,
 * together with the name of the method that the window is to call on this button after a purchase.
 * That method reaches Grant, which credits one counter of the record, saves it and reports the
 * sale through the same window.
 */
#include "screens/shop/buy_button.h"

#include "core/save/save_data.h"
#include "engine/scene/wiring.h"
#include "screens/shop/item_count.h"
#include "services/purchase/diamond_pack.h"

namespace {

// In yen, as the reports give them.
constexpr int kSmallItemPrice = 99;
constexpr int kBubblesPrice = 180;
constexpr int kLifeLimitPrice = 1000;

SaveData::Data& Record() {
    return SaveData::instance->data;
}

}  // namespace

// The success methods are reached by these names, so a buySuccessMethodName has to match one of
// them letter by letter, "BuySccessContinueTicket" included. The diamond names count from 1 and
// the template index from 0.
void BuyButton::Receivers(engine::ReceiverTable<BuyButton>& on) {
    on("OnClick", &BuyButton::OnClick);
    on("OpenBuyWindow", &BuyButton::OpenBuyWindow);
    on("DirectBuyItem", &BuyButton::DirectBuyItem);
    on("BuySuccessLifePoint", &BuyButton::BuySuccessLifePoint);
    on("BuySccessContinueTicket", &BuyButton::BuySccessContinueTicket);
    on("BuySuccessStarBubble", &BuyButton::BuySuccessStarBubble);
    on("BuySuccessAddLifeLimit", &BuyButton::BuySuccessAddLifeLimit);
    on("BuySuccessBombBubble", &BuyButton::BuySuccessBombBubble);
    on("BuySuccessAllColorBubble", &BuyButton::BuySuccessAllColorBubble);
    on("BuySuccessSameColorBubble", &BuyButton::BuySuccessSameColorBubble);
    on("BuySuccessDiamond1", &BuyButton::BuySuccessDiamond<0>);
    on("BuySuccessDiamond2", &BuyButton::BuySuccessDiamond<1>);
    on("BuySuccessDiamond3", &BuyButton::BuySuccessDiamond<2>);
    on("BuySuccessDiamond4", &BuyButton::BuySuccessDiamond<3>);
    on("BuySuccessDiamond5", &BuyButton::BuySuccessDiamond<4>);
    on("BuySuccessDiamond6", &BuyButton::BuySuccessDiamond<5>);
}

void BuyButton::Describe(engine::Wiring& wiring) const {
    wiring.Needs(buyWindow);
    DescribeAll(buySpecialMethodList, wiring);
}

void BuyButton::OnClick() {
    // The two flags are tested independently, so with both set the offer is opened and then also
    // started directly.
    if (onClickFlag)
        OpenBuyWindow();
    if (buyDirectFlag)
        DirectBuyItem();
}

void BuyButton::OpenBuyWindow() {
    FillWindow();
    buyWindow->Open();
}

void BuyButton::DirectBuyItem() {
    FillWindow();
    buyWindow->DirectOpen();
}

void BuyButton::FillWindow() {
    BuyWindow& offer = *buyWindow;
    // Both lists are replaced as a whole, so no message of an earlier offer stays behind in them.
    offer.buySccessMethodList = {{object(), buySuccessMethodName}};
    offer.buySpecialMethodList = buySpecialMethodList;
    offer.itemId = itemId;
    offer.titleJp = titleJp;
    offer.titleEn = titleEn;
    offer.textJp = textJp;
    offer.textEn = textEn;
    offer.itemSprite->SetName(itemSpriteName);
}

void BuyButton::UpdateItemNum(std::string_view itemPath, int itemNum) {
    itemNumText = ShowItemCount(itemPath, itemNum);
}

void BuyButton::BuySuccessLifePoint() {
    // The rank goes into the report and is not credited. Here it repeats the amount; a sale that
    // names none, such as three star bubbles, reports 1.
    Grant(Record().chancePoint,
          {.category = Category::LifeUp, .amount = 5, .rank = 5, .yen = kSmallItemPrice});
}

void BuyButton::BuySccessContinueTicket() {
    Grant(Record().continuePoint,
          {.category = Category::ContinueTicket, .amount = 1, .yen = kSmallItemPrice});
}

void BuyButton::BuySuccessStarBubble() {
    Grant(Record().starBubblePoint, {.category = Category::StarBubble, .amount = 3, .yen = kBubblesPrice});
}

void BuyButton::BuySuccessAddLifeLimit() {
    constexpr Sale kSale{.category = Category::LifeLimitPlus, .amount = 3, .rank = 3, .yen = kLifeLimitPrice};
    // A higher limit comes with as many lives. They are added before Grant so that its save holds
    // both changes; the report covers chanceMax alone.
    SaveData::AddTo(Record().chancePoint, kSale.amount);
    Grant(Record().chanceMax, kSale);
}

void BuyButton::BuySuccessBombBubble() {
    Grant(Record().bombBubblePoint, {.category = Category::BombBubble, .amount = 3, .yen = kBubblesPrice});
}

void BuyButton::BuySuccessAllColorBubble() {
    Grant(Record().allColorBubblePoint,
          {.category = Category::AllColorBubble, .amount = 3, .yen = kBubblesPrice});
}

void BuyButton::BuySuccessSameColorBubble() {
    Grant(Record().sameColorBubblePoint,
          {.category = Category::SameColorBubble, .amount = 3, .yen = kBubblesPrice});
}

template <int index>
void BuyButton::BuySuccessDiamond() {
    constexpr DiamondPack kPack = kDiamondPacks[index];
    // Relies on the six diamond categories being consecutive: index 0 gives 21, Diamond_1, and
    // index 5 gives 26, Diamond_6.
    constexpr auto kCategory = static_cast<Category>(static_cast<int>(Category::Diamond_1) + index);
    Grant(Record().diamondPoint,
          {.category = kCategory, .amount = kPack.diamonds, .rank = kPack.diamonds, .yen = kPack.yen});
}

void BuyButton::Grant(int& counter, const Sale& sale) {
    // The counter is a reference into the record, so its old value must be copied before AddTo
    // changes it. The report then reads the counter again and gives what AddTo really left there.
    const int before = counter;
    SaveData::AddTo(counter, sale.amount);
    SaveData::instance->Save();
    buyWindow->SendPurchaseData(static_cast<int>(sale.category), sale.rank, before, counter, sale.yen);
}

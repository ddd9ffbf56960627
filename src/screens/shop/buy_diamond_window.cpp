/*
 * Takes the price of an offer from the player's diamonds and tells the seller that it was paid.
 * Both ways of buying go through Pay and differ in what follows when the diamonds do not suffice.
 */
#include "screens/shop/buy_diamond_window.h"

#include "core/dialog/touch_message.h"
#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/scene/wiring.h"
#include "framework/basic/debug.h"
#include "framework/net/game_server.h"
#include "screens/shop/buy_button.h"

void BuyDiamondWindow::Receivers(engine::ReceiverTable<BuyDiamondWindow>& on) {
    on.Inherit<OfferWindow>();
    on("OnClick", &BuyDiamondWindow::OnClick);
    on("BuyStart", &BuyDiamondWindow::BuyStart);
    on("BuyStartDirectDiamond", &BuyDiamondWindow::BuyStartDirectDiamond);
}

void BuyDiamondWindow::Describe(engine::Wiring& wiring) const {
    OfferWindow::Describe(wiring);
    wiring.Needs(diamondText, plusButton);
}

void BuyDiamondWindow::WriteLabels() {
    OfferWindow::WriteLabels();
    diamondText->SetText("x" + std::to_string(itemPrise));
}

void BuyDiamondWindow::BuyStart() {
    if (Pay())
        return;
    // With too few diamonds, the messages set up on the plus button are sent instead, so that
    // button must carry a TouchMessage.
    for (const auto& entry : engine::Ref(plusButton->Get<TouchMessage>())->sendObjects)
        entry.Send();
}

void BuyDiamondWindow::BuyStartDirectDiamond() {
    // Expects a BuyButton on the window's own object, and starts its purchase for money.
    if (!Pay())
        engine::Ref(object().Get<BuyButton>())->DirectBuyItem();
}

bool BuyDiamondWindow::Pay() {
    Debug::Log("OnClickBuy");
    int& diamonds = SaveData::instance->data.diamondPoint;
    // Exactly enough will do: 15 diamonds pay a price of 15 and leave 0. On a refusal nothing is
    // changed and the window stays open.
    if (diamonds < itemPrise)
        return false;
    // Must come before the success messages, because BuyDiamondButton saves and reports the
    // reduced balance when it receives one. Nothing is saved here.
    diamonds -= itemPrise;
    SendAll(buySccessMethodList);
    SendAll(buyCloseMethodList);
    Close();
    return true;
}

void BuyDiamondWindow::SendUserItemsData(Category itemCategory, ItemId itemId, int stageNumber, int itemNum,
                                         int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                         int diamondAfter) {
    // Keys and values alternate across the line breaks, so they must be moved in pairs. CoinType
    // carries the stage number, CoinUsage the price, and the three user states the amount and the
    // item count before and after.
    JsonManager::Report(
        URL::InsertUserItems(),
        {Post::DeviceID,   Global::deviceId, Post::ItemCategory, itemCategory,     Post::ItemId,
         itemId,           Post::CoinType,   stageNumber,        Post::CoinUsage,  diamondValue,
         Post::CoinBefore, diamondBefore,    Post::CoinAfter,    diamondAfter,     Post::UserState1,
         itemNum,          Post::UserState2, itemBefore,         Post::UserState3, itemAfter,
         Post::AppVerStr,  Post::AppVer});
}

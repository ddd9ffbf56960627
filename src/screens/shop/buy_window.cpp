/*
 * Starts a purchase for money and reports purchases to the game server. The messages OnClick and
 * BuyStart both run the same method, which hands itemId to MainManager; DirectOpen ends there too,
 * without waiting for a click.
 */
#include "screens/shop/buy_window.h"

#include "core/global.h"
#include "core/main_manager.h"
#include "framework/basic/debug.h"
#include "framework/net/game_server.h"

void BuyWindow::Receivers(engine::ReceiverTable<BuyWindow>& on) {
    on.Inherit<OfferWindow>();
    on("OnClick", &BuyWindow::BuyStart);
    on("BuyStart", &BuyWindow::BuyStart);
    on("DirectOpen", &BuyWindow::DirectOpen);
}

void BuyWindow::DirectOpen() {
    object().SetActive(true);
    WriteLabels();
    BuyStart();
}

void BuyWindow::BuyStart() {
    Debug::Log("OnClickBuy");
    MainManager::instance->Purchase(itemId, true);
}

void BuyWindow::SendPurchaseData(int itemCategory, int itemRank, int itemBefore, int itemAfter,
                                 int cashValue) {
    // orderId and productId are read here, so they must be filled in before the call. The member
    // keeps the operation after this method returns, and a later report replaces it.
    purchaseOperation = JsonManager::Create(
        URL::InsertUserPurchase(), {Post::DeviceID,  Global::deviceId, Post::ItemCategory,   itemCategory,
                                    Post::ItemRank,  itemRank,         Post::ItemBefore,     itemBefore,
                                    Post::ItemAfter, itemAfter,        Post::CompleteStatus, "1",
                                    Post::AppVerStr, Post::AppVer,     Post::PruductId,      productId,
                                    Post::CashValue, cashValue,        Post::OrderNumber,    orderId});
    if (purchaseOperation)
        purchaseOperation->Start();
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/net/game/json_operation.h"
#include "screens/shop/offer_window.h"

/// The shop window that starts a purchase for money. `MainManager` credits it once it has been verified.
class BuyWindow : public OfferWindow {
public:
    std::string itemId;  ///< The product's id in the store.
    std::vector<CallMethod> buySpecialMethodList;
    std::string orderId, productId;  ///< What a purchase report names.
    std::shared_ptr<Harrowmere::Behaviour::Web::Json::JsonOperation> purchaseOperation;

    BuyWindow() : OfferWindow({.jp = "購入しますか？", .en = "Do you want to buy this?"}) {}

    /// Goes to the store without asking first.
    void DirectOpen();
    void BuyStart();

    /// Tells the game server of a purchase. A report that fails is dropped.
    void SendPurchaseData(int itemCategory, int itemRank, int itemBefore, int itemAfter, int cashValue);

    static void Receivers(engine::ReceiverTable<BuyWindow>& on);
};

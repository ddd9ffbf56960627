#pragma once

#include <string>

#include "engine/purchasing/product.h"
#include "services/purchase/purchase_records.h"

namespace HM::Purchase {

/// Hears of the purchases that Apple's store defers or restores.
class IRestoreTransactionsListener {
public:
    virtual ~IRestoreTransactionsListener() = default;

    virtual void OnRegisterPurchaseDeferred(const engine::Product& product) = 0;
    virtual void OnRestoreTransactionsSuccess(bool result) = 0;
    virtual void OnRestoreTransactionsFailed(const std::string& error) = 0;
};

/// What the purchase flow reports to the game.
class IPurchaseListener : public IRestoreTransactionsListener {
public:
    virtual void OnInitializeSeccess(const ProductJson& products) = 0;
    virtual void OnInitializeFailed(const std::string& error) = 0;

    /// Credit the purchase and save it: the store is told that it was delivered as soon as this returns. An
    /// exception leaves it pending.
    virtual void OnPurchaseSeccess(const PurchaseJson& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& error) = 0;
};

}  // namespace HM::Purchase

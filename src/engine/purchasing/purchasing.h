#pragma once

#include <string>
#include <vector>

#include "engine/device/service.h"
#include "engine/purchasing/store_listener.h"

namespace engine {

/// In-app purchasing: the controller that stands between the game's products and the host's store.
class Purchasing : public Service<Purchasing> {
public:
    /// The store must outlive the engine. Without one, every initialisation fails.
    static void SetStore(Store& store) { Current().store = &store; }

    /// Replaces the listener and the products, in the next step. Purchases that were never confirmed are
    /// delivered again just before `OnInitialized`, so the listener knows of them before it sells anything.
    static void Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions);

    /// Null for a product that was not defined, or that the store does not know.
    const Product* FindProduct(const std::string& id) const;

    /// The listener gets `ProcessPurchase` or `OnPurchaseFailed` in a later step.
    void InitiatePurchase(const std::string& id);

    /// Tells the store that the player has what was paid for, after which it is not delivered again. False
    /// when the store could not take that in; it delivers it again at the next launch.
    bool ConfirmPendingPurchase(const Product& purchased) { return store->Confirm(purchased.transactionId); }

private:
    void Connect(const std::vector<ProductDefinition>& definitions);
    void Conclude(const Product& product, Store::Outcome outcome);
    void Deliver(Product product, const Store::Transaction& transaction);

    Store* store = nullptr;
    Ref<StoreListener> listener;
    std::vector<Product> products;
};

}  // namespace engine

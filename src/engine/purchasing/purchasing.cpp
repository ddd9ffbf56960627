/*
 * Matches the game's products with the store's listings and carries purchases from the store to
 * the listener. Initialize and Conclude post their work, so the listener is called from a posted
 * task and not from inside the caller or the store. Connect must have filled the products before
 * anything can be found or bought.
 */
#include "engine/purchasing/purchasing.h"

#include <algorithm>
#include <utility>

#include "engine/device/application.h"

namespace engine {

void Purchasing::Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) {
    Application::Post([listener = Ref(listener), definitions = std::move(definitions)] {
        // The listener may have gone between the call and the posted task.
        if (!listener)
            return;
        Current().listener = listener;
        Current().Connect(definitions);
    });
}

const Product* Purchasing::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void Purchasing::InitiatePurchase(const std::string& id) {
    const Product* product = FindProduct(id);
    if (!product || !product->availableToPurchase)
        return Conclude({.id = id}, PurchaseFailureReason::ProductUnavailable);
    // The product is bound as a copy, so the answer can arrive after Connect has cleared the list.
    store->Buy(product->storeSpecificId, std::bind_front(&Purchasing::Conclude, this, *product));
}

void Purchasing::Connect(const std::vector<ProductDefinition>& definitions) {
    if (!store)
        return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);

    products.clear();
    for (const auto& [id, type, storeIds] : definitions) {
        const auto special = storeIds.find(store->Name());
        const std::string& storeId = special == storeIds.end() ? id : special->second;
        // A product unknown to the store is left out, while one that is known but not on sale is
        // kept and marked unavailable.
        if (const Store::Listing listing = store->Find(storeId); listing != Store::Listing::Unknown)
            products.push_back({id, storeId, type, listing == Store::Listing::OnSale});
    }

    // This needs the finished product list, because a transaction carries the store's id. One that
    // matches no product is skipped and stays unconfirmed.
    for (const Store::Transaction& transaction : store->Unconfirmed()) {
        const auto product = std::ranges::find(products, transaction.productId, &Product::storeSpecificId);
        if (product != products.end())
            Deliver(*product, transaction);
    }
    listener->OnInitialized(*this, {store->Apple()});
}

void Purchasing::Conclude(const Product& product, Store::Outcome outcome) {
    Application::Post([this, product, outcome = std::move(outcome)] {
        if (!listener)
            return;
        if (const auto* transaction = std::get_if<Store::Transaction>(&outcome))
            Deliver(product, *transaction);
        else
            listener->OnPurchaseFailed(product, std::get<PurchaseFailureReason>(outcome));
    });
}

void Purchasing::Deliver(Product product, const Store::Transaction& transaction) {
    product.transactionId = transaction.id;
    product.receipt = transaction.receipt;
    // The receipt goes on a copy, not on the listed product. With any other result the transaction
    // stays unconfirmed until the game calls ConfirmPendingPurchase itself.
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(product);
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/purchasing/product.h"

namespace engine {

enum class PurchaseFailureReason { UserCancelled, ProductUnavailable, Unknown };

/// What only Apple's store can do.
class AppleExtension {
public:
    virtual ~AppleExtension() = default;

    /// `listener` hears of each purchase that waits for someone else's approval.
    virtual void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) = 0;
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

/// The device's store, which the host supplies. Every product id here is the store's own.
class Store {
public:
    enum class Listing { Unknown, Withdrawn, OnSale };

    /// A payment. The store remembers it, across launches too, until it is confirmed.
    struct Transaction {
        std::string productId;
        std::string id;
        std::string receipt;
    };

    using Outcome = std::variant<Transaction, PurchaseFailureReason>;

    virtual ~Store() = default;

    virtual std::string_view Name() const = 0;
    virtual Listing Find(const std::string& productId) const = 0;
    virtual std::vector<Transaction> Unconfirmed() const = 0;

    /// Asks the player to pay, and calls `done` once, now or later.
    virtual void Buy(const std::string& productId, std::function<void(Outcome)> done) = 0;

    /// False when the store could not keep the confirmation: it then delivers the payment again at the next
    /// launch, though not before.
    virtual bool Confirm(const std::string& transactionId) = 0;

    /// Null for any other store.
    virtual AppleExtension* Apple() { return nullptr; }
};

}  // namespace engine

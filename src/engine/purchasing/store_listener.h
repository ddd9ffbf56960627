#pragma once

#include "engine/purchasing/store.h"
#include "engine/scene/component.h"

namespace engine {

class Purchasing;

enum class InitializationFailureReason { PurchasingUnavailable };

enum class PurchaseProcessingResult {
    Complete,  ///< Confirm it to the store now.
    Pending,   ///< Keep it open until `ConfirmPendingPurchase`.
};

/// The calls that only some stores have. One that this store lacks is null.
struct StoreExtensions {
    AppleExtension* apple = nullptr;
};

/// A component that hears from the store, always at the start of a step.
class StoreListener : public Component {
public:
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(Purchasing& controller, StoreExtensions extensions) = 0;
};

}  // namespace engine

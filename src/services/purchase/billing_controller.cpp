/*
 * Passes a tap on to the purchase: OnClick runs OnClickExecute if onClick is set, whose default
 * calls the short Purchase, which hands the ten fields to the long one.
 */
#include "services/purchase/billing_controller.h"

#include "core/main_manager.h"

namespace Harrow::Android {

void BillingController::Receivers(engine::ReceiverTable<BillingController>& on) {
    on("OnClick", &BillingController::OnClick);
}

void BillingController::OnClick() {
    if (onClick)
        OnClickExecute();
}

void BillingController::Purchase() {
    Purchase(int01, int02, int03, int04, int05, string01, string02, string03, string04, string05);
}

// The arguments are there for overrides; here billingProductId alone decides what is bought.
void BillingController::Purchase(Number, Number, Number, Number, Number, const std::string&,
                                 const std::string&, const std::string&, const std::string&,
                                 const std::string&) {
    MainManager::instance->Purchase(ToString(billingProductId), true, {});
}

}  // namespace Harrow::Android

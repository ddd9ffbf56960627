#pragma once

#include "services/purchase/billing_controller.h"

/// The game's purchase button.
class BillingControllerCustom : public Harrow::Android::BillingController {
public:
    /// Credits the button's product and saves. The purchase flow does not come this way: `MainManager`
    /// credits what it has verified.
    void Success(Harrow::JsonOperation& operation) override;
    void Failure(Harrow::JsonOperation&) override {}
    void Finally(Harrow::JsonOperation&) override {}

    void OnClickExecute() override;

    /// Starts the purchase whether or not the button answers taps.
    void OnClickExecuteOnCode() { OnClickExecute(); }
};

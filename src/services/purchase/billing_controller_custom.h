#pragma once

#include "services/purchase/billing_controller.h"

/// The game's purchase button. It credits nothing itself: `MainManager` credits what it has verified.
class BillingControllerCustom : public Harrow::Android::BillingController {
public:
    void Failure(Harrow::JsonOperation&) override {}
    void Finally(Harrow::JsonOperation&) override {}

    void OnClickExecute() override;

    /// Starts the purchase whether or not the button answers taps.
    void OnClickExecuteOnCode() { OnClickExecute(); }
};

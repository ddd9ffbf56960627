#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/purchase/billing_product_id.h"

namespace Harrow {
class JsonOperation;
}

namespace Harrow::Android {

/// A button that buys one product. It is not told the outcome.
class BillingController : public engine::Component {
public:
    using Number = std::optional<int>;

    static inline int UserId = 0;

    BillingProductId billingProductId = BillingProductId::diamond1;
    bool onClick = false;  ///< Whether a tap starts the purchase.

    /// For a subclass whose long `Purchase` has a use for them.
    Number int01, int02, int03, int04, int05;
    std::string string01, string02, string03, string04, string05;

    static void Initialize(int userId) { UserId = userId; }

    virtual void Failure(JsonOperation& operation) = 0;
    virtual void Finally(JsonOperation& operation) = 0;

    virtual void Purchase();
    virtual void Purchase(Number, Number, Number, Number, Number, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&);
    virtual void OnClickExecute() { Purchase(); }
    void OnClick();

    static void Receivers(engine::ReceiverTable<BillingController>& on);
};

}  // namespace Harrow::Android

#include "services/purchase/product_credit.h"

#include "services/purchase/billing_product_id.h"

using Harrow::Android::BillingProductId;

void CreditProduct(SaveData::Data& record, const std::string& productId) {
    const struct {
        BillingProductId product;
        int& counter;
        int amount;
    } credits[] = {
        {BillingProductId::diamond1, record.diamondPoint, 1},
        {BillingProductId::diamond2, record.diamondPoint, 6},
        {BillingProductId::diamond3, record.diamondPoint, 12},
        {BillingProductId::diamond4, record.diamondPoint, 30},
        {BillingProductId::diamond5, record.diamondPoint, 60},
        {BillingProductId::diamond6, record.diamondPoint, 90},
        {BillingProductId::continueticket, record.continuePoint, 1},
        {BillingProductId::lifepoint, record.chancePoint, record.chanceMax},
    };
    for (const auto& credit : credits) {
        if (ToString(credit.product) == productId)
            SaveData::AddTo(credit.counter, credit.amount);
    }
}

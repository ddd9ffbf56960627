#include "services/purchase/product_credit.h"

#include "services/purchase/diamond_pack.h"

using Harrow::Android::BillingProductId;

void CreditProduct(SaveData::Data& record, const std::string& productId) {
    const auto credit = [&](BillingProductId product, int& counter, int amount) {
        if (ToString(product) == productId)
            SaveData::AddTo(counter, amount);
    };
    for (const DiamondPack& pack : kDiamondPacks)
        credit(pack.product, record.diamondPoint, pack.diamonds);
    credit(BillingProductId::continueticket, record.continuePoint, 1);
    credit(BillingProductId::lifepoint, record.chancePoint, record.chanceMax);
}

/*
 * Finds the product whose store id equals the given one and adds its amount to the matching
 * counter of the record.
 */
#include "services/purchase/product_credit.h"

#include <fmt/core.h>

#include <stdexcept>

#include "services/purchase/diamond_pack.h"

using Harrow::Android::BillingProductId;

void CreditProduct(SaveData::Data& record, const std::string& productId) {
    bool credited = false;
    // Tried for each creditable product in turn, and at most one id matches: "diamond3" adds 12 to
    // diamondPoint, while "stageunlock" matches none and leaves the record unchanged.
    const auto credit = [&](BillingProductId product, int& counter, int amount) {
        if (ToString(product) == productId) {
            SaveData::AddTo(counter, amount);
            credited = true;
        }
    };
    for (const DiamondPack& pack : kDiamondPacks)
        credit(pack.product, record.diamondPoint, pack.diamonds);
    credit(BillingProductId::continueticket, record.continuePoint, 1);
    credit(BillingProductId::lifepoint, record.chancePoint, record.chanceMax);
    // A payment for it must stay with the store rather than be credited with nothing.
    if (!credited)
        throw std::invalid_argument(fmt::format(R"(no credit for the product "{}")", productId));
}

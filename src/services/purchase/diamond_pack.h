#pragma once

#include <array>

#include "services/purchase/billing_product_id.h"

/// A product of the diamond shop, and the prices that the shop shows for it.
struct DiamondPack {
    Harrow::Android::BillingProductId product;
    int diamonds;
    int yen;
    int cents;
};

inline constexpr std::array<DiamondPack, 6> kDiamondPacks{{
    {Harrow::Android::BillingProductId::diamond1, 1, 99, 99},
    {Harrow::Android::BillingProductId::diamond2, 6, 460, 459},
    {Harrow::Android::BillingProductId::diamond3, 12, 850, 849},
    {Harrow::Android::BillingProductId::diamond4, 30, 2000, 1999},
    {Harrow::Android::BillingProductId::diamond5, 60, 3800, 3799},
    {Harrow::Android::BillingProductId::diamond6, 90, 5200, 5199},
}};

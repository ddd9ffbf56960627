#pragma once

#include <string>
#include <vector>

#include "framework/basic/enum.h"

namespace Harrow::Android {

/// The store's products. A member's name is its id in the store.
enum class BillingProductId {
    diamond1,
    diamond2,
    diamond3,
    diamond4,
    diamond5,
    diamond6,
    lifepoint,
    stageunlock,
    continueticket,
    eventcontinueticket,
    itempack,
    plk22,
};

std::vector<Harrowmere::Basic::EnumMember<BillingProductId>> MembersOf(BillingProductId);

/// The product's id in the store, such as "diamond1".
std::string ToString(BillingProductId product);

}  // namespace Harrow::Android

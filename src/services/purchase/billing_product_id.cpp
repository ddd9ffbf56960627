/*
 * Pairs each product with its store id and looks the id up by the product's value.
 */
#include "services/purchase/billing_product_id.h"

namespace Harrow::Android {

std::vector<Harrowmere::Basic::EnumMember<BillingProductId>> MembersOf(BillingProductId) {
    using enum BillingProductId;
    return {{diamond1, "diamond1"},
            {diamond2, "diamond2"},
            {diamond3, "diamond3"},
            {diamond4, "diamond4"},
            {diamond5, "diamond5"},
            {diamond6, "diamond6"},
            {lifepoint, "lifepoint"},
            {stageunlock, "stageunlock"},
            {continueticket, "continueticket"},
            {eventcontinueticket, "eventcontinueticket"},
            {itempack, "itempack"},
            {plk22, "plk22"}};
}

std::string ToString(BillingProductId product) {
    // The value is the index, so the table must keep the enum's order: continueticket is 8 and
    // finds the ninth row. A value beyond the table throws std::out_of_range.
    return std::string(MembersOf(product).at(static_cast<size_t>(product)).name);
}

}  // namespace Harrow::Android

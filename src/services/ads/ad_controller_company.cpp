#include <fmt/core.h>

#include "framework/basic/debug.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_manager.h"

namespace Harrow::Android::Ad {
namespace {

using Company = AdController::Company;
using enum AdController::Company;

/// A kind of slot, and its companies in the order of the table's columns.
struct Kind {
    std::string_view name;
    std::vector<Company> companies;

    Company At(int index) const {
        return index >= 0 && index < std::ssize(companies) ? companies[index] : None;
    }
};

const Kind& KindOf(AdController::AdType type) {
    static const Kind kinds[] = {
        {"Icon", {Nend, Aster, GameFeat, DirectTap}},
        {"Banner", {Mediation, Nend, InMobi}},
        {"Rectangle", {}},
        {"Interstitial",
         {AdMob, GameFeat, Nend, Company::Harrowmere, AppliPromotion, Mediation, iMobile, Zucks,
          AdGeneration}},
        {"Dialog", {AdMob, Nend}},
    };
    return kinds[static_cast<int>(type)];
}

constexpr std::string_view kCompanyNames[] = {
    "None",       "Mediation",      "AdMob",  "Nend",    "Aster", "GameFeat",     "DirectTap",
    "Harrowmere", "AppliPromotion", "InMobi", "iMobile", "Zucks", "AdGeneration",
};

}  // namespace

Company AdController::DrawnCompany() const {
    const Company company = KindOf(adType).At(adCompany);
    // The player must be able to leave the game, so a dialog falls back on the one without an ad.
    if (adType == AdType::Dialog && (company == None || !AdManager::IsConnect))
        return Company::Harrowmere;
    return company;
}

void AdController::Log(std::string_view add) const {
    const Kind& kind = KindOf(adType);
    const Company company = AdManager::IsConnect ? kind.At(adCompany) : DrawnCompany();
    if (company == None)
        Debug::Log(fmt::format("{} : {}", kind.name, add));
    else
        Debug::Log(fmt::format("{} : {} : {}", kind.name, kCompanyNames[static_cast<int>(company)], add));
}

}  // namespace Harrow::Android::Ad

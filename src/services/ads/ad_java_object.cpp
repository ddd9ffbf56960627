/*
 * Turns an adapter's load, show and close into calls on a Java class of the plug-in. FindClass
 * holds the table that ties a company and a kind of ad to a class name and to the ids for its
 * load. The load methods hand their own arguments to Load, which wraps them in the manager's name,
 * the adapter's Id and the text from Extra. Call then looks up the class, makes the Java object if
 * there is none yet and reuses it afterwards.
 */
#include "services/ads/ad_java_object.h"

#include <fmt/core.h>

#include "engine/device/android_bridge.h"
#include "framework/android/plugin_text.h"
#include "services/ads/ad_manager.h"

namespace Harrow::Android::Ad {
namespace {

using Company = AdController::Company;
using Values = std::vector<AdInfomation::Text>;
using enum AdController::AdType;

/// A class of the plug-in, and the ids that its load is given.
struct PluginClass {
    Company company;
    AdController::AdType type;
    std::string_view name;
    Values extra;
};

// A row must match both company and kind: Nend has four classes, one for each kind it serves,
// while AppliPromotion has no row and so gets nothing. The array is rebuilt on each call because
// its ids come from the argument. Callers that need just the class name leave `ids` out.
std::optional<PluginClass> FindClass(Company company, AdController::AdType type,
                                     const AdInfomation& ids = {}) {
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    const auto spot = [&](const auto& place) { return Values{number(place.spotID), place.apiKey}; };
    const auto& dialog = ids.adMob.dialog;
    const auto& media = ids.imobile.interstitial;
    const PluginClass classes[] = {
        {Company::Mediation, Banner, "MediationBunnerManager", {ids.mediation.banner.adUnitId}},
        {Company::Mediation,
         Interstitial,
         "MediationInterstitialManager",
         {ids.mediation.interstitial.adUnitId}},
        {Company::AdMob, Interstitial, "AdMobInterstitial", {ids.adMob.interstitial.adUnitId}},
        {Company::AdMob, Dialog, "AdMobDialog", {dialog.adUnitId, number(dialog.size)}},
        {Company::Nend, Icon, "NendIcon", spot(ids.nend.icon)},
        {Company::Nend, Banner, "NendBanner", spot(ids.nend.banner)},
        {Company::Nend, Interstitial, "NendInterstitial", spot(ids.nend.interstitial)},
        {Company::Nend, Dialog, "NendDialog", spot(ids.nend.dialog)},
        {Company::Aster, Icon, "AsterIcon", {ids.aster.icon.mediaCode}},
        {Company::GameFeat, Icon, "GameFeatIcon", {number(ids.gameFeat.icon.span)}},
        {Company::GameFeat, Interstitial, "GameFeatInterstitial", {}},
        {Company::DirectTap, Icon, "DirectTapIcon", {ids.directTap.icon.appCode}},
        {Company::Harrowmere, Interstitial, "HarrowmereInterstitial", {}},
        {Company::Harrowmere, Dialog, "AdDialogNormal", {}},
        {Company::InMobi, Banner, "InMobiBanner", {ids.inMobi.banner.appId}},
        {Company::iMobile,
         Interstitial,
         "iMobileInterstitial",
         {media.publisherID, media.mediaId, media.spotId}},
        {Company::Zucks, Interstitial, "ZucksInterstitial", {ids.zucks.interstitial.mediaId}},
    };
    for (const PluginClass& found : classes) {
        if (found.company == company && found.type == type)
            return found;
    }
    return std::nullopt;
}

}  // namespace

bool AdController::AdJavaObject::UsesPlugin() const {
    return FindClass(company, AdType).has_value();
}

void AdController::AdJavaObject::LoadSquare(engine::Object* manager, const Square& square) {
    Load(manager, {square.left, square.top, square.right, square.bottom});
}

void AdController::AdJavaObject::LoadInterstitial(engine::Object* manager, bool show, bool progress,
                                                  float limit, float timeOut) {
    Load(manager, {show, progress, limit, timeOut});
}

void AdController::AdJavaObject::ShowDialog(const AlertDialog& dialog) {
    Call("show",
         Android::AlertDialog::Arguments(static_cast<int>(dialog.icon), dialog.title, dialog.message,
                                         dialog.positiveButton, dialog.neutralButton, dialog.negativeButton));
}

// Without a manager there are no ids, so nothing is returned and the load is dropped. A row with
// an empty list is a different case: GameFeat's interstitial has one, and its load still goes out.
std::optional<std::string> AdController::AdJavaObject::Extra() const {
    const AdInfomation* ids = AdManager::AdInfomationData();
    const auto found = ids ? FindClass(company, AdType, *ids) : std::nullopt;
    return found ? std::optional(JoinValues(found->extra)) : std::nullopt;
}

// Arguments go by position. A square of 10, 20, 90, 100 is sent as manager name, Id, 10, 20, 90,
// 100, extra. When there is no extra, Finally is not called either.
void AdController::AdJavaObject::Load(engine::Object* manager, engine::AndroidArguments args) {
    if (const std::optional<std::string> extra = Extra()) {
        args.insert(args.begin(), {NameOf(manager), Id});
        args.emplace_back(*extra);
        Call("load", args);
    }
}

void AdController::AdJavaObject::Call(const std::string& methodName, const engine::AndroidArguments& args) {
    const auto found = FindClass(company, AdType);
    if (!found)
        return;
    const std::string className = fmt::format("{}.{}", PackageName, found->name);
    try {
        // Creation sits inside the try so that a class that can't be made ends like a failed
        // method. `ajo` then stays empty, which selects the log text below and lets the next call
        // try again.
        if (!ajo)
            ajo = engine::AndroidBridge::NewObject(className);
        ajo->Call(methodName, args);
    } catch (const std::exception& error) {
        Debug::Log(ajo ? fmt::format("{}.{} : {}", className, methodName, error.what())
                       : className + " is not exist.");
        // Kept last because the callback may make the slot drop this adapter. The caller must hold
        // its own shared pointer for the length of the call.
        if (Finally)
            Finally(false);
    }
}

}  // namespace Harrow::Android::Ad

#pragma once

#include <optional>
#include <string>

#include "engine/device/android_object.h"
#include "engine/device/guid.h"
#include "services/ads/ad_controller.h"

namespace Harrow::Android::Ad {

/// An adapter: one ad of one company, from its load to its close. All companies take the same three calls,
/// and differ only in the plug-in class for each kind of ad and in the ids that its load is given.
class AdController::AdJavaObject {
public:
    static constexpr char PackageName[] = "com.harrowmere.ad";

    const Company company;
    const AdController::AdType AdType;
    const std::string Id = engine::NewGuid();  ///< The plug-in answers with it.
    Result Finally;                            ///< Told false when a call to the plug-in fails.

    AdJavaObject(Company company, AdController::AdType type) : company(company), AdType(type) {}
    virtual ~AdJavaObject() = default;

    /// False when the company has no class for this kind of ad. Every call then does nothing.
    bool UsesPlugin() const;

    /// The plug-in sends its answers to `manager`. An icon, a banner and a rectangle are each a square.
    void LoadSquare(engine::Object* manager, const Square& square);
    void LoadInterstitial(engine::Object* manager, bool show, bool progress, float limit, float timeOut);
    void LoadDialog(engine::Object* manager) { Load(manager, {}); }

    void ShowSquare() { Call("show"); }
    void ShowInterstitial(bool progress, float limit, float timeOut) {
        Call("show", {progress, limit, timeOut});
    }
    void ShowDialog(const AlertDialog& dialog);

    void Close() { Call("close"); }

private:
    /// The last argument of the load call. Without one, no load is sent.
    virtual std::optional<std::string> Extra() const;

    void Load(engine::Object* manager, engine::AndroidArguments args);
    void Call(const std::string& methodName, const engine::AndroidArguments& args = {});

    std::optional<engine::AndroidObject> ajo;  ///< Made by the first call.
};

/// The adapter of a company that needs nothing but its ids.
template <AdController::Company Served>
class AdController::Adapter : public AdJavaObject {
public:
    explicit Adapter(AdController::AdType type) : AdJavaObject(Served, type) {}
};

/// The house ads: an interstitial that leads to a link, and a plain dialog, which has nothing to load.
class AdController::Harrowmere : public AdJavaObject {
public:
    std::string Url;

    Harrowmere(AdController::AdType type, std::string url)
        : AdJavaObject(Company::Harrowmere, type), Url(std::move(url)) {}

private:
    std::optional<std::string> Extra() const override {
        return AdType == AdController::AdType::Interstitial ? std::optional(Url) : std::nullopt;
    }
};

}  // namespace Harrow::Android::Ad

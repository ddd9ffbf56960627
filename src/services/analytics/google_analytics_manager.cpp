/*
 * Builds analytics hits as web addresses and sends each from a routine. The Log methods ask
 * Instance for the settings, drop the hit if there are none, and build the fixed part of their
 * address once. Send adds the screen size and the values of this hit, and Run starts the routine
 * on a shared host. The settings and the fixed parts are static and depend on each other, so
 * Forget clears them together.
 */
#include "services/analytics/google_analytics_manager.h"

#include <fmt/core.h>

#include "engine/device/application.h"
#include "engine/device/guid.h"
#include "engine/device/resources.h"
#include "engine/net/web_request.h"
#include "engine/storage/prefs.h"
#include "framework/basic/game_settings.h"
#include "framework/net/json_reader.h"
#include "framework/net/routine_host.h"

namespace HM::GoogleAnalytics {
namespace {

using engine::Application;
using engine::UrlEncode;

constexpr char kProductName[] = "Plinkett";
constexpr char kClientIdKey[] = "Analytics.ClientIdKey";

/// Names this installation. It is not the game server's device id, which is the player's credential.
std::string ClientId() {
    // The id is made at the first call and stored, so later runs send the same one.
    if (!engine::Prefs::Has(kClientIdKey))
        engine::Prefs::SetString(kClientIdKey, engine::NewGuid());
    return engine::Prefs::GetString(kClientIdKey);
}

std::string Endpoint() {
    // The query begins here with its question mark, so whatever is appended later has to start
    // with an ampersand.
    return GameSettings::Current().analyticsServer +
           "/collect?v=1&ul=" + UrlEncode(Application::SystemLanguage());
}

std::string Sender(const GoogleAnalyticsManager& settings) {
    return fmt::format("&an={}&a=448166238&tid={}&aid={}&cid={}", UrlEncode(kProductName),
                       settings.GetTrackingId(), Application::PackageIdentifier(), UrlEncode(ClientId()));
}

std::string UsageUrl(const GoogleAnalyticsManager& settings, std::string_view type) {
    return fmt::format("{}&t={}{}&_u=.sB&av={}&_v=ma1b3&qt=2500&z=185", Endpoint(), type, Sender(settings),
                       Application::Version());
}

std::string TransactionUrl(const GoogleAnalyticsManager& settings) {
    return fmt::format("{}{}&av={}&t=transaction", Endpoint(), Sender(settings), Application::Version());
}

}  // namespace

std::optional<GoogleAnalyticsManager> GoogleAnalyticsManager::_instance;

void GoogleAnalyticsManager::TrackingId::Read(JsonReader& json) {
    json("android", android);
    json("iOS", iOS);
}

void GoogleAnalyticsManager::Read(JsonReader& json) {
    json("_trackingId", _trackingId);
}

void GoogleAnalyticsManager::LogScreen(const std::string& title) {
    // This call also fills _instance, which is dereferenced below; it has to stay first.
    if (!Instance())
        return;
    if (_screenUrl.empty())
        _screenUrl = UsageUrl(*_instance, "appview");
    Send(_screenUrl, {"cd", title});
}

void GoogleAnalyticsManager::LogEvent(const std::string& eventName, const std::string& description) {
    if (!Instance())
        return;
    if (_eventUrl.empty())
        _eventUrl = UsageUrl(*_instance, "event");
    Send(_eventUrl, {"ec", eventName, "ea", description});
}

void GoogleAnalyticsManager::LogTransaction(const std::string& transactionId, const std::string& affiliation,
                                            double revenue, double tax, double shipping,
                                            const std::string& currency) {
    if (!Instance())
        return;
    if (_transactionUrl.empty())
        _transactionUrl = TransactionUrl(*_instance);
    Send(_transactionUrl,
         {"ti", transactionId, "ta", affiliation, "tr", revenue, "tt", tax, "ts", shipping, "cu", currency});
}

const GoogleAnalyticsManager* GoogleAnalyticsManager::Instance() {
    // A failed load leaves _instance empty, so the next hit tries again. The returned pointer
    // leads into the static value and is invalid after Forget.
    if (!_instance) {
        if (const auto text = engine::Resources::Load("GoogleAnalyticsManager"))
            _instance = JsonReader::Parse<GoogleAnalyticsManager>(*text);
    }
    return _instance ? &*_instance : nullptr;
}

void GoogleAnalyticsManager::Forget() {
    _instance.reset();
    // The addresses contain the tracking id, so keeping them would send hits with the old
    // settings. The client id in Prefs stays.
    _screenUrl.clear();
    _eventUrl.clear();
    _transactionUrl.clear();
}

GoogleAnalyticsThread& GoogleAnalyticsManager::Behaviour() {
    return RoutineHost(_behaviour, "GoogleAnalyticsManagerThread");
}

void GoogleAnalyticsManager::Run(std::string url) {
    Behaviour().StartRoutine(Thread(std::move(url)));
}

void GoogleAnalyticsManager::Send(const std::string& fixedPart, const FormPairs& parameters) {
    // Read for each hit, so a changed screen size shows: 1080 by 1920 gives "&sr=1080x1920".
    const engine::Vec2 screen = Application::ScreenSize();
    std::string url = fmt::format("{}&sr={:.0f}x{:.0f}", fixedPart, screen.x, screen.y);
    // Names and values alternate, so the list needs an even length, or the last read would pass
    // its end. "ec", "Title", "ea", "Click" becomes "&ec=Title&ea=Click"; only the values are
    // encoded.
    for (size_t i = 0; i < parameters.size(); i += 2)
        url += fmt::format("&{}={}", parameters[i].Text(), UrlEncode(parameters[i + 1].Text()));
    Run(std::move(url));
}

// The address is taken by value because the routine outlives the call that started it. The request
// is held until it is done, and a failure goes unnoticed: nothing is tried again.
engine::Routine GoogleAnalyticsManager::Thread(std::string url) {
    const engine::WebRequest request = engine::WebRequest::Get(std::move(url));
    while (!request.IsDone())
        co_await engine::NextStep();
}

}  // namespace HM::GoogleAnalytics

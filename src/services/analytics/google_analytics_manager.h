#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/net/form_value.h"

class JsonReader;

namespace HM::GoogleAnalytics {

/// Hosts the routines of the hits under way.
class GoogleAnalyticsThread : public engine::Component {};

/// The analytics client and its settings, which are the resource of the same name. Each hit is one GET whose
/// answer is not read. Without the settings, hits are dropped.
class GoogleAnalyticsManager {
public:
    struct TrackingId {
        std::string android;
        std::string iOS;

        void Read(JsonReader& json);
    };

    static void LogScreen(const std::string& title);
    static void LogEvent(const std::string& eventName, const std::string& description);
    static void LogTransaction(const std::string& transactionId, const std::string& affiliation,
                               double revenue, double tax, double shipping, const std::string& currency);

    /// The settings, loaded on first use. Null while they are missing or unreadable.
    static const GoogleAnalyticsManager* Instance();
    static GoogleAnalyticsThread& Behaviour();

    /// Sends one hit.
    static void Run(std::string url);

    /// Forgets the settings and the first part of each kind of hit, which are otherwise made once a run, as
    /// a new run of the game would.
    static void Forget();

    const std::string& GetTrackingId() const { return _trackingId.android; }
    void Read(JsonReader& json);

private:
    static void Send(const std::string& fixedPart, const FormPairs& parameters);
    static engine::Routine Thread(std::string url);

    static std::optional<GoogleAnalyticsManager> _instance;
    static inline engine::Ref<GoogleAnalyticsThread> _behaviour;

    // The first part of each kind of hit, made at its first hit: the language, version and ids of that
    // moment stand for the whole run.
    static inline std::string _screenUrl;
    static inline std::string _eventUrl;
    static inline std::string _transactionUrl;

    TrackingId _trackingId;
};

}  // namespace HM::GoogleAnalytics

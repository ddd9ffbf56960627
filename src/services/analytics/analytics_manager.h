/*
 * Forwards screen views and events to GoogleAnalyticsManager and keeps no state of its own.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/analytics/google_analytics_manager.h"

/// The game's short way to the analytics client.
class AnalyticsManager : public engine::Component {
public:
    static void SendScreenView(const std::string& page) { Client::LogScreen(page); }

    // The label stays unnamed because only the category and action are passed on.
    static void SendEvent(const std::string& category, const std::string& action,
                          const std::string& /*label*/) {
        Client::LogEvent(category, action);
    }

private:
    using Client = HM::GoogleAnalytics::GoogleAnalyticsManager;
};

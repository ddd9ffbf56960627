/*
 * Sends the same event for a click and, with _onActivate set, for an activation, both through
 * OnClick.
 */
#include "services/analytics/google_analytics_event.h"

#include "services/analytics/google_analytics_manager.h"

namespace HM::GoogleAnalytics {

void GoogleAnalyticsEvent::OnEnable() {
    if (_onActivate)
        OnClick();
}

void GoogleAnalyticsEvent::OnClick() {
    GoogleAnalyticsManager::LogEvent(_eventName, _description);
}

}  // namespace HM::GoogleAnalytics

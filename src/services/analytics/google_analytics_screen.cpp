/*
 * Reports _title at each activation, unless _onActivate has been switched off.
 */
#include "services/analytics/google_analytics_screen.h"

#include "services/analytics/google_analytics_manager.h"

namespace HM::GoogleAnalytics {

void GoogleAnalyticsScreen::OnEnable() {
    if (_onActivate)
        GoogleAnalyticsManager::LogScreen(_title);
}

}  // namespace HM::GoogleAnalytics

/*
 * Passes its fields to LogTransaction at each activation while _onActivate is set, so enabling the
 * object again repeats the report.
 */
#include "services/analytics/google_analytics_transaction.h"

#include "services/analytics/google_analytics_manager.h"

namespace HM::GoogleAnalytics {

void GoogleAnalyticsTransaction::OnEnable() {
    if (_onActivate)
        GoogleAnalyticsManager::LogTransaction(_transactionId, _affiliation, _revenue, _tax, _shipping,
                                               _currency);
}

}  // namespace HM::GoogleAnalytics

/*
 * Sends the page name from two independent hooks; with both flags set, the first activation leads
 * to two reports.
 */
#include "services/analytics/analytics_page_view.h"

#include "services/analytics/analytics_manager.h"

namespace Harrowmere::Android::Analytics {

void AnalyticsPageView::OnEnable() {
    if (onActivate)
        AnalyticsManager::SendScreenView(page);
}

void AnalyticsPageView::Start() {
    if (atFirstFrame)
        AnalyticsManager::SendScreenView(page);
}

}  // namespace Harrowmere::Android::Analytics

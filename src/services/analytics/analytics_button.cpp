/*
 * Hands the three texts of a clicked object to AnalyticsManager, which drops the label.
 */
#include "services/analytics/analytics_button.h"

#include "services/analytics/analytics_manager.h"

namespace Harrowmere::Android::Analytics {

void AnalyticsButton::OnClick() {
    AnalyticsManager::SendEvent(category, action, label);
}

}  // namespace Harrowmere::Android::Analytics

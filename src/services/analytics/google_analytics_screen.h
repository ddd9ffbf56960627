#pragma once

#include <string>

#include "engine/scene/component.h"

namespace HM::GoogleAnalytics {

/// Reports a screen view each time it becomes active.
class GoogleAnalyticsScreen : public engine::Component {
public:
    std::string _title = "Title";
    bool _onActivate = true;

private:
    void OnEnable() override;
};

}  // namespace HM::GoogleAnalytics

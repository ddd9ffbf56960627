#pragma once

#include <string>

#include "engine/scene/component.h"

namespace HM::GoogleAnalytics {

/// Reports a transaction, if asked to, each time it becomes active.
class GoogleAnalyticsTransaction : public engine::Component {
public:
    std::string _transactionId;
    std::string _affiliation;
    double _revenue = 0;
    double _tax = 0;
    double _shipping = 0;
    std::string _currency = "JPY";
    bool _onActivate = false;

private:
    void OnEnable() override;
};

}  // namespace HM::GoogleAnalytics

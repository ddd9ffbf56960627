#pragma once

#include <string>

#include "engine/scene/component.h"

namespace HM::GoogleAnalytics {

/// Reports an event on every click and, if asked to, each time it becomes active.
class GoogleAnalyticsEvent : public engine::Component {
public:
    std::string _eventName = "Click";
    std::string _description;
    bool _onActivate = false;

    static void Receivers(engine::ReceiverTable<GoogleAnalyticsEvent>& on) {
        on("OnClick", &GoogleAnalyticsEvent::OnClick);
    }

private:
    void OnEnable() override;
    void OnClick();
};

}  // namespace HM::GoogleAnalytics

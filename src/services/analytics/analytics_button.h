#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Harrowmere::Android::Analytics {

/// Reports every click on its object.
class AnalyticsButton : public engine::Component {
public:
    std::string category = "Title";
    std::string action = "Click";
    std::string label = "Title_Play";  ///< Not sent.

    static void Receivers(engine::ReceiverTable<AnalyticsButton>& on) {
        on("OnClick", &AnalyticsButton::OnClick);
    }

private:
    void OnClick();
};

}  // namespace Harrowmere::Android::Analytics

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Harrowmere::Android::Analytics {

/// Reports a screen view on its first frame, each time it becomes active, or both.
class AnalyticsPageView : public engine::Component {
public:
    std::string page = "Title";
    bool atFirstFrame = false;
    bool onActivate = false;

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace Harrowmere::Android::Analytics

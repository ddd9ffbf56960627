#pragma once

#include <functional>
#include <string>

#include "engine/widgets/hit_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/basic/call_method.h"

namespace Harrow {

/// A button that runs callbacks, and can be greyed out. Every part is optional.
class WidgetButton : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::HitArea> targetCollider;

    // A click runs these four in this order.
    std::function<void()> clickAction;
    std::function<void(int)> clickActionInt;
    std::function<void(const std::string&)> clickActionString;
    CallMethod clickCallMethod;

    int intValue = 0;
    std::string stringValue;

    void OnClick();
    void On() { SetUsable(true); }
    void Off() { SetUsable(false); }

    void Describe(engine::Wiring& wiring) const override { clickCallMethod.Describe(wiring); }
    static void Receivers(engine::ReceiverTable<WidgetButton>& on);

private:
    void SetUsable(bool usable);
};

}  // namespace Harrow

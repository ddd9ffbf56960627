#include "framework/widgets/widget_button.h"

namespace Harrow {

void WidgetButton::Receivers(engine::ReceiverTable<WidgetButton>& on) {
    on("OnClick", &WidgetButton::OnClick);
    on("On", &WidgetButton::On);
    on("Off", &WidgetButton::Off);
}

void WidgetButton::OnClick() {
    if (clickAction)
        clickAction();
    if (clickActionInt)
        clickActionInt(intValue);
    if (clickActionString)
        clickActionString(stringValue);
    clickCallMethod.Call();
}

void WidgetButton::SetUsable(bool usable) {
    const engine::Color tint = usable ? engine::kWhite : engine::kGrey;
    if (targetCollider)
        targetCollider->SetEnabled(usable);
    if (background)
        background->color = tint;
    if (label)
        label->color = tint;
}

}  // namespace Harrow

/*
 * Keeps no state of its own: the target's current name decides each click, and a receiver table
 * finds the handler as "OnClick".
 */
#include "framework/widgets/widget_toggle_sprite.h"

namespace Harrow {

void WidgetToggleSprite::Receivers(engine::ReceiverTable<WidgetToggleSprite>& table) {
    table("OnClick", &WidgetToggleSprite::OnClick);
}

void WidgetToggleSprite::OnClick() {
    if (!target || on.empty() || off.empty())
        return;
    if (target->Name() == on)
        target->SetName(off);
    else if (target->Name() == off)
        target->SetName(on);
}

}  // namespace Harrow

/*
 * Maps message names to the component's methods, and plays its tween forward or in reverse.
 */
#include "core/dialog/widget_event.h"

void WidgetEvent::Receivers(engine::ReceiverTable<WidgetEvent>& on) {
    on("ActiveSwitch", &WidgetEvent::ActiveSwitch);
    on("ActiveTrue", &WidgetEvent::ActiveTrue);
    on("ActiveFalse", &WidgetEvent::ActiveFalse);
    on("TweenPlayForward", &WidgetEvent::TweenPlayForward);
    on("TweenPlayReverse", &WidgetEvent::TweenPlayReverse);
}

void WidgetEvent::TweenPlayForward() {
    // Without a tweener the message does nothing, so an object wired only for showing and hiding
    // needs none.
    if (tweener)
        tweener->PlayForward();
}

void WidgetEvent::TweenPlayReverse() {
    if (tweener)
        tweener->PlayReverse();
}

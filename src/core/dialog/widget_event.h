#pragma once

#include "engine/tween/widget_tween.h"

/// Lets a scene wire a message to the showing, hiding or tweening of its object.
class WidgetEvent : public engine::Component {
public:
    engine::Ref<engine::WidgetTween> tweener;

    void ActiveSwitch() { object().SetActive(!object().IsActive()); }
    void ActiveTrue() { object().SetActive(true); }
    void ActiveFalse() { object().SetActive(false); }
    void TweenPlayForward();
    void TweenPlayReverse();

    static void Receivers(engine::ReceiverTable<WidgetEvent>& on);
};

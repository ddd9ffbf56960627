#pragma once

#include "engine/device/input.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/widget_stack.h"

namespace engine {

/// Turns the touch and the wheel into presses, clicks and scrolling.
class Pointer {
public:
    /// The frontmost hit area at a point of the screen, or null.
    HitArea* Pick(Vec2 screenPoint);

    void Update();

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(const Touch& touch);
    void LetGoOfButton();

    WidgetStack stack;
    Ref<HitArea> pressed;  ///< What a release would click.
    Ref<Scroller> held;
    Vec2 lastPosition{0};  ///< Of the press, until the touch has become a drag.
    bool dragging = false;
};

}  // namespace engine

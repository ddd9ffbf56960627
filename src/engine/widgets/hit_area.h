#pragma once

#include "engine/widgets/scroller.h"
#include "engine/widgets/widget.h"

namespace engine {

/// An unseen widget that takes touches, and keeps them from the ones behind it. Its object is sent "OnPress"
/// with true and later with false, and "OnClick" when the touch is released on it without having dragged.
class HitArea : public Widget {
public:
    Vec2 centre{0};  ///< Shifts it from where its pivot puts it.

    /// What a drag or the wheel moves. Without one, the nearest scroller on or above its object.
    Ref<Scroller> scroller;

    explicit HitArea(Vec2 area) { size = area; }

    Rect Bounds() const override { return Rect::Around(Widget::Bounds().Centre() + centre, size); }
};

}  // namespace engine

#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/widget.h"

namespace Harrow {

/// What the widget helpers share.
class WidgetUtility {
public:
    /// (0, 0) without a widget.
    static engine::Vec2 DrawingSize(const engine::Widget* widget);

    /// Gives a widget this size, cut to whole numbers. An axis gets at least 1, as 0 would mean "unsized".
    static void SetDimensions(engine::Widget& widget, engine::Vec2 size);

    /// Points an unset handle at the component of its type on `object`, if there is one.
    template <class T>
    static void TakeIfUnset(engine::Ref<T>& handle, const engine::Object& object) {
        if (!handle)
            handle = object.Get<T>();
    }
};

}  // namespace Harrow

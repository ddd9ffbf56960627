/*
 * Reads a widget's size from its bounds and writes it to its size field.
 */
#include "framework/widgets/widget_utility.h"

#include <glm/common.hpp>

namespace Harrow {

engine::Vec2 WidgetUtility::DrawingSize(const engine::Widget* widget) {
    return widget ? widget->Bounds().Size() : engine::Vec2(0);
}

void WidgetUtility::SetDimensions(engine::Widget& widget, engine::Vec2 size) {
    // Cut first, then raised: 12.7 gives 12, and 0.4 gives 0, then 1.
    widget.size = glm::max(glm::trunc(size), 1.0f);
}

}  // namespace Harrow

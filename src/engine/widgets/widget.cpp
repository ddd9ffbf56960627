/*
 * Places a widget's rectangle relative to its object's position.
 */
#include "engine/widgets/widget.h"

namespace engine {

Rect Widget::Bounds() const {
    Vec2 extent = size;
    if (size.x == 0 || size.y == 0) {
        const Vec2 natural = NaturalSize();
        extent = {size.x == 0 ? natural.x : size.x, size.y == 0 ? natural.y : size.y};
    }
    // A TopLeft pivot gives (0.5, -0.5), so a widget of 100 by 40 has its middle at (50, -20).
    return Rect::Around(PivotToCentre(pivot) * extent, extent);
}

}  // namespace engine

#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

class Canvas;

/// The point of a widget that sits on its object's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// From a pivot to the middle of its widget, in fractions of the widget's size.
constexpr Vec2 PivotToCentre(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {static_cast<float>(1 - column) / 2, static_cast<float>(row - 1) / 2};
}

/// A rectangle of the user interface. Widgets stack by panel, then by depth, then in the order of the tree.
class Widget : public Component {
public:
    Color color;
    int depth = 0;
    Pivot pivot = Pivot::Centre;
    Vec2 size{0};  ///< In its object's units. An axis left at 0 takes the size of what the widget shows.

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = std::clamp(alpha, 0.0f, 1.0f); }

    /// Its rectangle, in its object's units.
    virtual Rect Bounds() const;

    virtual void Draw(Canvas& /*canvas*/) const {}

protected:
    /// The size of what it shows.
    virtual Vec2 NaturalSize() const { return {0, 0}; }
};

}  // namespace engine

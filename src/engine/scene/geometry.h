#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle. (x, y) is the corner with the smallest coordinates: the lower left, as y points up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    /// The rectangle with these two opposite corners, whichever they are.
    static Rect Between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {Right(), Top()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
    }

    /// The part that both cover; empty when they do not meet.
    Rect Overlap(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        return {low.x, low.y, std::max(0.0f, std::min(Right(), other.Right()) - low.x),
                std::max(0.0f, std::min(Top(), other.Top()) - low.y)};
    }

    /// The smallest rectangle around both.
    Rect Join(const Rect& other) const {
        return Between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Right(), other.Right()), std::max(Top(), other.Top())});
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine

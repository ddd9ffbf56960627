#pragma once

#include "engine/scene/geometry.h"
#include "framework/basic/geometry/point.h"

namespace Harrowmere::Basic {

/// Conversions between vectors, points and rectangles. A rectangle's width stands for a vector's z.
class Vector {
public:
    static engine::Vec3 Clone(engine::Vec3 vector) { return vector; }

    static engine::Vec2 ToVector2(const engine::Rect& rect) { return rect.Min(); }
    static engine::Vec3 ToVector3(Point point) { return {point.x, point.y, 0}; }
    static engine::Vec3 ToVector3(const engine::Rect& rect) { return {rect.x, rect.y, rect.width}; }

    static Point ToPoint(engine::Vec2 vector) {
        Point point;
        point.Set(vector);
        return point;
    }

    static engine::Rect ToRect(engine::Vec3 vector) { return {vector.x, vector.y, vector.z, 0}; }
    static engine::Rect ToRect(engine::Vec2 vector) { return {vector.x, vector.y, 0, 0}; }
};

}  // namespace Harrowmere::Basic

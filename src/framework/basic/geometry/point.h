#pragma once

#include <any>
#include <string>

#include "engine/scene/geometry.h"

namespace Harrowmere::Basic {

/// A pair of whole numbers. Real numbers that it is given are cut toward zero.
struct Point {
    int x = 0;
    int y = 0;

    static constexpr Point Zero() { return {0, 0}; }
    static constexpr Point One() { return {1, 1}; }

    void Set(Point point) { *this = point; }
    void Set(int newX, int newY) { *this = {newX, newY}; }
    void Set(float newX, float newY) { Set(static_cast<int>(newX), static_cast<int>(newY)); }
    void Set(engine::Vec2 vector) { Set(vector.x, vector.y); }

    Point Clone() const { return *this; }

    /// As "(3, -4)".
    std::string ToString() const;
    int GetHashCode() const;

    /// False for anything that is not a point.
    bool Equals(const std::any& other) const;
    bool operator==(const Point&) const = default;
};

}  // namespace Harrowmere::Basic

namespace Harrow {

using Harrowmere::Basic::Point;

}  // namespace Harrow

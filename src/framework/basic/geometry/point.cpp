#include "framework/basic/geometry/point.h"

#include <fmt/core.h>

namespace Harrowmere::Basic {

std::string Point::ToString() const {
    return fmt::format("({}, {})", x, y);
}

int Point::GetHashCode() const {
    // Unsigned, so that the sums wrap around.
    const auto a = static_cast<unsigned>(x);
    const auto b = static_cast<unsigned>(y);
    return static_cast<int>((a + b) ^ (a - b));
}

bool Point::Equals(const std::any& other) const {
    const Point* point = std::any_cast<Point>(&other);
    return point && *point == *this;
}

}  // namespace Harrowmere::Basic

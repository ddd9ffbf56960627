#pragma once

#include <algorithm>

#include "engine/scene/geometry.h"

namespace engine {

/// The logical screen, as large as it fits in the middle of a window. Pixels count down from the top left.
class Letterbox {
public:
    Letterbox(Vec2 screen, Vec2 window)
        : middle(window / 2.0f), scale(std::min(window.x / screen.x, window.y / screen.y)) {}

    /// Pixels to one logical unit.
    float Scale() const { return scale; }

    Vec2 ToPixels(Vec2 screen) const { return middle + Vec2(screen.x, -screen.y) * scale; }
    Vec2 ToScreen(Vec2 pixels) const { return Vec2(pixels.x - middle.x, middle.y - pixels.y) / scale; }

private:
    Vec2 middle;
    float scale;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/device/random.h"
#include "stages/composer/canvas.h"

namespace stages {

/// One try at a stage, handed from step to step.
struct Draft {
    engine::RandomStream& random;
    float heft = 0;
    Canvas canvas{};
    std::string palette{};  ///< The plain characters of the colours in use.

    /// A figure that goes from `light` to `heavy` with the heft, rounded up or down by chance.
    int Scaled(int light, int heavy) {
        const float exact = static_cast<float>(light) + static_cast<float>(heavy - light) * heft;
        const int rounded = static_cast<int>(std::floor(exact + random.Range(0.0f, 1.0f)));
        return std::clamp(rounded, std::min(light, heavy), std::max(light, heavy));
    }
};

}  // namespace stages

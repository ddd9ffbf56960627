#pragma once

#include <span>
#include <string_view>

#include "stages/composer/canvas.h"

namespace stages {

/// How one stage differs from the others of its family.
struct Cut {
    static constexpr int kChoices = 3;

    int rows = 0;   ///< From 7 to 9.
    int size = 0;   ///< Below `kChoices`. The higher, the fuller.
    int style = 0;  ///< Below `kChoices`.

    int Last() const { return rows - 1; }
};

/// A family of outlines.
struct Shape {
    std::string_view name;
    bool (*covers)(Spot, Cut) = nullptr;
    int fewestRows = 0;  ///< Where fewer would spoil the figure.
    bool hangsFromStones = false;
};

std::span<const Shape> Shapes();

}  // namespace stages

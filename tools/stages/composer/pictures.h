#pragma once

#include <span>
#include <string_view>

#include "stages/composer/canvas.h"

namespace stages {

struct Picture {
    std::string_view name;
    /// A line for each row, after an opening line break, with a character for each half cell: the initial of
    /// a colour, or a dot.
    std::string_view drawing;

    /// In the colours it was drawn in. Parts of it may hang from nothing.
    Canvas ToCanvas() const;
};

std::span<const Picture> Pictures();

}  // namespace stages

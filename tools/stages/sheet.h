#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "stages/layout.h"

namespace stages {

struct SheetEntry {
    std::string caption;
    Layout layout;
};

/// A contact sheet in the game's own sprites, ten stages to a row. It runs an engine of its own, so no other
/// may exist meanwhile.
engine::Image DrawSheet(const std::vector<SheetEntry>& entries);

}  // namespace stages

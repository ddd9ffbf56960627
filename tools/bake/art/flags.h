#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/sprite.h"

namespace art {

/// A small sprite for each country's flag in a folder of 4:3 SVG files, named by its two-letter code.
std::vector<Sprite> ReadFlags(const std::filesystem::path& folder);

}  // namespace art

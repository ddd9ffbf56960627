#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/image.h"
#include "bake/art/sprite.h"

namespace art {

/// Draws the sprites whose text has changed since `folder` last saw them, and reads the others from it.
/// The folder is left with these sprites alone.
std::vector<Image> DrawChanged(const std::vector<Sprite>& sprites, const std::filesystem::path& folder);

}  // namespace art

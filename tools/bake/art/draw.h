#pragma once

#include <functional>
#include <vector>

#include "bake/art/image.h"
#include "bake/art/sprite.h"

namespace art {

/// Renders a sprite. Throws, naming it, if its SVG is refused.
Image Draw(const Sprite& sprite);

/// Calls `draw` for every sprite, on all cores, and returns the images in the same order.
std::vector<Image> DrawAll(const std::vector<Sprite>& sprites,
                           const std::function<Image(const Sprite&)>& draw = Draw);

}  // namespace art

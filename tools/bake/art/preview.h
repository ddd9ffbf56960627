#pragma once

#include <vector>

#include "bake/art/image.h"
#include "bake/art/palette.h"
#include "bake/art/sprite.h"

namespace art {

/// A contact sheet for artists: the sprites on night at the left, and again on parchment at the right.
Image DrawPreview(const std::vector<Sprite>& sprites, const Palette& palette);

}  // namespace art

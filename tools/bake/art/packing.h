#pragma once

#include <vector>

#include "bake/art/image.h"

namespace art {

/// Where a set of images goes on one page.
struct Packing {
    struct Place {
        int x = 0;
        int y = 0;
    };

    std::vector<Place> places;  ///< Each image's top left corner, inside its padding.
    int height = 0;
};

/// Packs images, with `padding` on every side of each, into a page of the given width. Throws if the
/// page would be higher than graphics cards allow.
Packing Pack(const std::vector<Image>& images, int width, int padding);

}  // namespace art

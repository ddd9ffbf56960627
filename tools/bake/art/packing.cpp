/*
 * Finds a place for each image on one page with stb's rectangle packer. Each rectangle is grown by
 * its padding before packing, and the padding is added to the position afterwards. stb keeps the
 * order of the array, so places[i] belongs to images[i].
 */
#include "bake/art/packing.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace art {

Packing Pack(const std::vector<Image>& images, int width, int padding) {
    constexpr int kMaxHeight = 8192;

    std::vector<stbrp_rect> rects;
    rects.reserve(images.size());
    for (const Image& image : images)
        rects.push_back({.w = image.Width() + 2 * padding, .h = image.Height() + 2 * padding});

    stbrp_context context;
    // With as many nodes as the page has columns, stb need not round widths up. The context points
    // into this vector.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kMaxHeight, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        throw std::runtime_error(fmt::format("the sprites do not fit in {} x {} pixels", width, kMaxHeight));

    // Starting at 1 keeps the page from having no rows when there are no images.
    Packing packing{.height = 1};
    for (const stbrp_rect& rect : rects) {
        packing.places.push_back({rect.x + padding, rect.y + padding});
        packing.height = std::max(packing.height, rect.y + rect.h);
    }
    return packing;
}

}  // namespace art

/*
 * Draws the sprites once, packs them into one layout and blends that layout onto two coloured
 * grounds, which are pasted side by side. Both halves share the packing, so a sprite sits at the
 * same spot in each.
 */
#include "bake/art/preview.h"

#include <algorithm>

#include "bake/art/draw.h"
#include "bake/art/packing.h"

namespace art {
namespace {

constexpr int kGap = 8;
constexpr int kGroundWidth = 480 * kScale + 2 * kGap;

Image Ground(const std::string& hexColor, int width, int height) {
    // For #75492a, channel 1 starts at index 3 and reads 49, which is 73.
    const auto channel = [&](int i) -> std::uint8_t {
        return std::stoi(hexColor.substr(1 + 2 * i, 2), nullptr, 16);
    };
    return {width, height, {channel(0), channel(1), channel(2), 255}};
}

}  // namespace

Image DrawPreview(const std::vector<Sprite>& sprites, const Palette& palette) {
    const std::vector<Image> images = DrawAll(sprites);
    int width = kGroundWidth;
    // The packer cannot place an image wider than the page, so the ground grows with the widest
    // one.
    for (const Image& image : images)
        width = std::max(width, image.Width() + 2 * kGap);
    const Packing packing = Pack(images, width, kGap);

    Image preview(2 * width, packing.height);
    int left = 0;
    for (const char* color : {"var(--night)", "var(--parchment)"}) {
        Image ground = Ground(palette.Apply(color), width, packing.height);
        for (std::size_t i = 0; i < images.size(); ++i)
            ground.Blend(images[i], packing.places[i].x, packing.places[i].y);
        preview.Paste(ground, left, 0, 0);
        left += width;
    }
    return preview;
}

}  // namespace art

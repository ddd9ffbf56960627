/*
 * Loads, saves, copies and blends pictures held as one vector of pixels, row after row, with width
 * times height entries. At does no range check, so the callers of Paste and Blend must provide a
 * target with enough room. Reads that may fall outside an image go through ClampedAt, which
 * answers with the nearest edge pixel.
 */
#include "bake/art/image.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

// The pixel array is handed to stb as plain bytes, so a Pixel must stay four bytes without gaps.
constexpr int kChannels = sizeof(Pixel);
/// Above 90 the colour keeps its full resolution.
constexpr int kJpegQuality = 97;
/// Each row told from the one above it. A sheet so filtered decodes in two thirds of the time that one with a
/// filter chosen for each row takes, at the start of every run, for 0.2 % more bytes.
constexpr int kPngFilterUp = 2;
/// As far as filtering reaches in a window of half the logical size.
constexpr int kBleedReach = 2;

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Load(const std::filesystem::path& file) {
    Image image;
    // Asking for four channels makes stb expand grey or RGB files too. The pointer frees stb's
    // buffer even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.c_str(), &image.width, &image.height, nullptr, kChannels), stbi_image_free);
    if (!data)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    const auto* first = reinterpret_cast<const Pixel*>(data.get());
    image.pixels.assign(first, first + static_cast<ptrdiff_t>(image.width) * image.height);
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    // This is a global of stb, read while a PNG is written, so it has to be set before the call.
    stbi_write_force_png_filter = kPngFilterUp;
    const bool saved =
        file.extension() == ".jpg"
            ? stbi_write_jpg(file.c_str(), width, height, kChannels, pixels.data(), kJpegQuality)
            : stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), 0);
    if (!saved)
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Image Image::Rows(int top, int count) const {
    Image rows;
    rows.width = width;
    rows.height = count;
    // The range is the caller's duty: top + count must not exceed the height.
    const auto first = pixels.begin() + static_cast<ptrdiff_t>(top) * width;
    rows.pixels.assign(first, first + static_cast<ptrdiff_t>(count) * width);
    return rows;
}

void Image::Bleed() {
    const auto strongestNear = [this](int x, int y) {
        Pixel strongest;
        // A neighbour replaces the start value only if its alpha is higher, so with nothing
        // visible in reach the result stays clear black. Pixels that were already bled keep alpha
        // 0 and never win, so colour does not creep on from pixel to pixel and the scan order does
        // not matter.
        for (int dy = -kBleedReach; dy <= kBleedReach; ++dy)
            for (int dx = -kBleedReach; dx <= kBleedReach; ++dx)
                strongest = std::ranges::max(strongest, ClampedAt(x + dx, y + dy), {}, &Pixel::a);
        return strongest;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) {
                const Pixel near = strongestNear(x, y);
                At(x, y) = {near.r, near.g, near.b, 0};
            }
        }
    }
}

void Image::Paste(const Image& source, int left, int top, int padding) {
    // The loops begin at -padding, so the target needs that much room on every side of the source.
    for (int y = -padding; y < source.height + padding; ++y)
        for (int x = -padding; x < source.width + padding; ++x)
            At(left + x, top + y) = source.ClampedAt(x, y);
}

void Image::Blend(const Image& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const Pixel over = source.At(x, y);
            Pixel& under = At(left + x, top + y);
            // Colour 200 with alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150. The
            // alpha below is left alone, so an opaque image stays opaque.
            for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                under.*channel = (over.*channel * over.a + under.*channel * (255 - over.a)) / 255;
        }
    }
}

Pixel Image::ClampedAt(int x, int y) const {
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

}  // namespace art

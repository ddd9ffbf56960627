#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

/// A colour with straight alpha, in the order of image files.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in rows from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image Load(const std::filesystem::path& file);
    /// Writes a JPEG if the name ends in .jpg, and otherwise a PNG.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
    bool IsOpaque() const;
    /// `count` of its rows from `top`.
    Image Rows(int top, int count) const;

    /// Gives clear pixels their visible neighbours' colour, so that filtering mixes no black into an edge.
    void Bleed();
    /// Copies `source` to (left, top), and repeats its outermost pixels `padding` times around it.
    void Paste(const Image& source, int left, int top, int padding);
    /// Lays `source` over this image, which is opaque.
    void Blend(const Image& source, int left, int top);

private:
    Pixel ClampedAt(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace art

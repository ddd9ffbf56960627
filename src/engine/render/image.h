#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each, red first and with straight alpha, in rows from the top.
struct Image {
    static constexpr int kPixelBytes = 4;
    static constexpr int kLargestSide = 4096;  ///< Of a picture that may have come from anywhere.

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    /// A transparent picture.
    static Image OfSize(int width, int height);

    /// Reads a PNG or a JPEG of at most `largestSide` each way. Anything else gives nothing. Pictures may be
    /// decoded on several threads at once once `PrepareDecoders` has run on the main one.
    static std::optional<Image> Decode(std::string_view file, int largestSide = kLargestSide);
    static void PrepareDecoders();

    /// What stands in for data that is no picture: 8 by 8, a magenta and black chequer.
    static Image Placeholder();

    std::string EncodePng() const;

    int Pitch() const { return width * kPixelBytes; }
    uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

    bool operator==(const Image&) const = default;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kPixelBytes; }
};

}  // namespace engine

#pragma once

#include <array>
#include <string>

namespace art {

/// Pixels to a logical unit.
inline constexpr int kScale = 2;
/// A caption's document is this many times its size, so that long words are whole when they are shrunk.
inline constexpr int kCaptionRoom = 4;

/// One picture to draw. Lengths are in pixels.
struct Sprite {
    std::string name;
    std::string sheet;  ///< The file it came from, for messages.
    std::string svg;    ///< A whole document that holds all the sprite refers to, and no more.
    int width = 0;
    int height = 0;
    std::array<int, 4> border{};  ///< Left, top, right and bottom of a sliced sprite.
    bool ownPage = false;
    bool caption = false;  ///< Shrinks until it fits.
};

}  // namespace art

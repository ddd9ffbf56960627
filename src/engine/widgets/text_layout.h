#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/geometry.h"

namespace engine {

/// What decides where a text's characters go.
struct TextFormat {
    float fontSize = 24;
    Vec2 box{0};             ///< An axis at 0 has no limit.
    float alignment = 0.5f;  ///< Where a short line sits: 0 left, 1 right.
    bool wraps = false;
    bool colorCodes = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and fitted to its box. It shrinks until it fits, and what does not fit even in
/// the smallest readable size ends in an ellipsis. Lines break at spaces and between Japanese characters,
/// best at the end of a phrase; wrapped Japanese is set a little smaller where that keeps a phrase whole.
struct TextLayout {
    struct Letter {
        char32_t character;
        std::optional<Color> color;  ///< From a colour code.
        Vec2 pen{0};                 ///< From the top left corner of the text.
    };

    std::vector<Letter> letters;
    Vec2 size{0};
    float fontSize = 0;

    /// Bytes that are not UTF-8 are replaced.
    static TextLayout Of(std::string_view text, const TextFormat& format);
};

/// A text from outside the game, such as a player's name, for a place that has room for one line: its line
/// breaks and other control characters become spaces, so that it cannot spill over what is below it.
std::string OneLine(std::string_view text);

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Shows a text, aligned by its pivot and never larger than its `size`: see `TextLayout`.
class Label : public Widget {
public:
    float fontSize = 24;
    bool wraps = false;
    float outline = 0;  ///< Its width, in the label's units.
    Color outlineColor = kBlack;

    /// Reads "[RRGGBB]" as a change of colour and "[-]" as its end. Never for a player's or a server's text.
    bool colorCodes = false;

    explicit Label(std::string_view text = {}) : text(text) {}

    const std::string& Text() const { return text; }

    /// Costs nothing when the text is the same, so it can be set every step.
    void SetText(std::string_view value);

    /// The rectangle that the text really takes.
    Rect PrintedBounds() const;

    void Draw(Canvas& canvas) const override;

private:
    Vec2 NaturalSize() const override { return Layout().size; }

    const TextLayout& Layout() const;

    std::string text;
    mutable std::optional<TextFormat> laidOutAs;  ///< Empty while `layout` is out of date.
    mutable TextLayout layout;
};

}  // namespace engine

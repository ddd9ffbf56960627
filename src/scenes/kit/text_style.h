#pragma once

#include "engine/widgets/widget.h"
#include "scenes/kit/palette.h"

namespace scenes {

/// How a label looks. Start from `Ink`, `SoftInk` or `Cream`, which are readable where they belong:
///
///     Ink(22).Left().Within(300)
struct TextStyle {
    float fontSize = 24;
    engine::Color color;
    float outline = 0;
    engine::Color outlineColor;
    engine::Pivot pivot = engine::Pivot::Centre;
    engine::Vec2 box{0};
    bool wraps = false;

    TextStyle Left() const { return With(&TextStyle::pivot, engine::Pivot::Left); }
    TextStyle Right() const { return With(&TextStyle::pivot, engine::Pivot::Right); }
    TextStyle Colored(engine::Color value) const { return With(&TextStyle::color, value); }

    /// One line, which shrinks to this width.
    TextStyle Within(float width) const { return With(&TextStyle::box, {width, 0}); }

    /// Wrapped lines, which shrink to this box.
    TextStyle Wrapped(float width, float height) const {
        return With(&TextStyle::box, {width, height}).With(&TextStyle::wraps, true);
    }

private:
    template <class Field>
    TextStyle With(Field TextStyle::*field, Field value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

/// For parchment.
inline TextStyle Ink(float fontSize) {
    return {fontSize, palette::kInk};
}

inline TextStyle SoftInk(float fontSize) {
    return {fontSize, palette::kInkSoft};
}

/// For everything else, outlined in the darkest shade of what is behind it.
inline TextStyle Cream(float fontSize, engine::Color outline = palette::kNightDeep) {
    return {fontSize, palette::kCream, std::max(2.0f, fontSize / 10), outline};
}

}  // namespace scenes

/*
 * Lays a text out when it is first needed and draws it letter by letter. The layout is kept with
 * the format it was made for; the text is not part of that format, so SetText has to drop it.
 */
#include "engine/widgets/label.h"

#include "engine/render/canvas.h"

namespace engine {

void Label::SetText(std::string_view value) {
    if (value == text)
        return;
    text = value;
    laidOutAs.reset();
}

Rect Label::PrintedBounds() const {
    return Rect::Around(PivotToCentre(pivot) * Layout().size, Layout().size);
}

void Label::Draw(Canvas& canvas) const {
    // This also brings `layout` up to date, which the loops below read directly.
    const Rect printed = PrintedBounds();
    const Vec2 corner(printed.x, printed.Top());

    // All outlines go first, so that none covers its neighbour's body.
    if (outline > 0) {
        const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
        for (const TextLayout::Letter& letter : layout.letters)
            canvas.Character(letter.character, corner + letter.pen, layout.fontSize, outline, edge);
    }
    for (const TextLayout::Letter& letter : layout.letters) {
        // A letter's own colour still takes the label's alpha, so the whole text fades together.
        const Color body = letter.color.value_or(color).WithAlpha(color.a);
        canvas.Character(letter.character, corner + letter.pen, layout.fontSize, 0, body);
    }
}

const TextLayout& Label::Layout() const {
    // The fields can change without a call, so the format is compared on each use.
    const TextFormat format{fontSize, size, 0.5f - PivotToCentre(pivot).x, wraps, colorCodes};
    if (laidOutAs != format) {
        layout = TextLayout::Of(text, format);
        laidOutAs = format;
    }
    return layout;
}

}  // namespace engine

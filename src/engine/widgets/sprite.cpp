/*
 * Draws the atlas frame found for the current name in one of three ways: a radial fill as a fan of
 * triangles, a whole picture with a border as nine quads, and the rest as one quad. `SetName`
 * keeps `frame` in step with `name`, and a null frame draws nothing. The atlas is held by plain
 * pointer, so it must outlive the sprite.
 */
#include "engine/widgets/sprite.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/scene/wiring.h"

namespace engine {
namespace {

/// The four lines that cut a span into two edges and a middle. Edges that do not fit shrink together.
std::array<float, 4> Slices(float start, float length, float lowEdge, float highEdge) {
    // Two edges of 20 in a span of 30 shrink to 15 each, leaving the middle empty instead of
    // letting the edges overlap.
    const float fit = lowEdge + highEdge > length ? length / (lowEdge + highEdge) : 1;
    return {start, start + lowEdge * fit, start + length - highEdge * fit, start + length};
}

}  // namespace

Sprite::Sprite(std::string_view name, const Atlas& atlas) : atlas(&atlas) {
    SetName(name);
}

void Sprite::SetName(std::string_view value) {
    // An empty name given at construction also returns here, without asking the atlas.
    if (value == name)
        return;
    frame = atlas->Require(value);
    name = value;
}

void Sprite::Draw(Canvas& canvas) const {
    if (!frame)
        return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill == Fill::Radial) {
        DrawRadial(canvas, amount);
    } else if (fill == Fill::Whole && frame->borderLow + frame->borderHigh != Vec2(0)) {
        DrawSliced(canvas);
    } else {
        Rect area = Bounds();
        Rect pixels = frame->pixels;
        // Area and pixels shrink alike, so the picture is uncovered, not squeezed: 0.25 shows its
        // left quarter at the usual scale.
        if (fill == Fill::Horizontal) {
            area.width *= amount;
            pixels.width *= amount;
        }
        canvas.Quad(*frame->texture, area, pixels, color);
    }
}

void Sprite::Describe(Wiring& wiring) const {
    if (!frame && !name.empty())
        wiring.Report("the atlas has no \"" + name + "\"");
}

void Sprite::DrawSliced(Canvas& canvas) const {
    const Rect area = Bounds();
    const Rect& pixels = frame->pixels;
    const Vec2 low = frame->borderLow;
    const Vec2 high = frame->borderHigh;
    // Texture pixels for each unit of the frame's size; borders are in those units and need it to
    // cut the texture.
    const float density = pixels.width / frame->size.x;
    const auto x = Slices(area.x, area.width, low.x, high.x);
    const auto y = Slices(area.y, area.height, low.y, high.y);
    const auto u = Slices(pixels.x, pixels.width, low.x * density, high.x * density);
    // Texture rows run down while the area's run up. The high border therefore comes first, and
    // row 0, the bottom one, takes the band from `v[2]` to `v[3]`.
    const auto v = Slices(pixels.y, pixels.height, high.y * density, low.y * density);

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            canvas.Quad(*frame->texture, Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                        Rect::Between({u[column], v[2 - row]}, {u[column + 1], v[3 - row]}), color);
        }
    }
}

void Sprite::DrawRadial(Canvas& canvas, float amount) const {
    const Rect area = Bounds();
    const auto cornerAt = [&](Vec2 fromMiddle) -> Canvas::Corner {
        return {area.Centre() + fromMiddle * area.Size() / 2.0f,
                frame->pixels.Centre() + Vec2(fromMiddle.x, -fromMiddle.y) * frame->pixels.Size() / 2.0f};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the rectangle's edge: an
        // eighth of a turn gives (1, 1), the top right corner.
        return cornerAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // An eighth of a turn never passes a corner of the rectangle, so each is one triangle.
    constexpr float kEighth = 1.0f / 8;
    // An amount of 0.3 makes three wedges, ending at 0.125, 0.25 and 0.3; an amount of 0 makes
    // none.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < amount; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        const std::array wedge{cornerAt({0, 0}), edgeAt(from), edgeAt(std::min(from + kEighth, amount))};
        canvas.Polygon(*frame->texture, wedge, color);
    }
}

}  // namespace engine

/*
 * Each frame starts with `Begin`, and `Place` must set the plane, clip and opacity before anything
 * is drawn. Characters become quads and quads become polygons, so `Polygon` alone transforms,
 * clips, and appends vertices, indices and batches.
 */
#include "engine/render/canvas.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

/// Beyond this a character is stretched instead, so that a screenful of text always fits the glyph cache.
constexpr float kLargestTextScale = 2.5f;

/// A convex shape. Each of the clip's four sides can add one corner to a quad.
struct Shape {
    std::array<Canvas::Corner, 8> corners;
    size_t count = 0;

    void Add(const Canvas::Corner& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

/// The part of a shape where `sign * (position[axis] - limit)` is not negative.
Shape Cut(const Shape& shape, int axis, float limit, float sign) {
    Shape kept;
    for (size_t i = 0; i < shape.count; ++i) {
        const Canvas::Corner& from = shape.corners[i];
        const Canvas::Corner& to = shape.corners[(i + 1) % shape.count];
        const float fromSide = sign * (from.position[axis] - limit);
        const float toSide = sign * (to.position[axis] - limit);
        if (fromSide >= 0)
            kept.Add(from);
        // The product is negative only when the edge really crosses the limit. A corner lying
        // exactly on it gives 0 and was kept above, so it is not added twice.
        if (fromSide * toSide < 0) {
            // With sides 3 and -1, t is 3 / 4, so the new corner lies three quarters along the
            // edge. The texture pixel is mixed by the same t, which keeps the picture in place.
            const float t = fromSide / (fromSide - toSide);
            kept.Add({glm::mix(from.position, to.position, t), glm::mix(from.pixel, to.pixel, t)});
        }
    }
    return kept;
}

Shape Clip(Shape shape, const Rect& clip) {
    for (int axis = 0; axis < 2; ++axis)
        shape = Cut(Cut(shape, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    return shape;
}

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

void Canvas::Begin(const Letterbox& window) {
    letterbox = window;
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Canvas::Place(const glm::mat4& localToWorld, const View& view, const Rect& clip, float alpha) {
    // World y runs up and window y runs down, hence the -1.
    const Vec2 worldToPixels = Vec2(1, -1) * view.Zoom() * letterbox.Scale();
    origin = letterbox.ToPixels(view.ToScreen(localToWorld[3]));
    xAxis = Vec2(localToWorld[0]) * worldToPixels;
    yAxis = Vec2(localToWorld[1]) * worldToPixels;
    clipPixels = Rect::Between(letterbox.ToPixels(clip.Min()), letterbox.ToPixels(clip.Max()));
    opacity = alpha;
}

void Canvas::Polygon(const Texture& texture, std::span<const Corner> corners, Color color) {
    Shape shape;
    bool inside = true;
    for (const Corner& corner : corners) {
        const Vec2 position = origin + xAxis * corner.position.x + yAxis * corner.position.y;
        inside = inside && clipPixels.Contains(position);
        shape.Add({position, corner.pixel});
    }
    // The shape is convex, so when all its corners are inside the clip the whole of it is, and the
    // cutting can be skipped.
    if (!inside)
        shape = Clip(shape, clipPixels);
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * opacity)};
    // Tested before a batch is opened, so that an invisible shape neither leaves an empty batch
    // nor splits a run of one texture.
    if (shape.count < 3 || bytes[3] == 0)
        return;

    if (batches.empty() || batches.back().texture != &texture)
        batches.push_back({&texture, static_cast<int>(indices.size()), 0});
    const int first = static_cast<int>(vertices.size());
    const Vec2 textureSize(texture.Width(), texture.Height());
    for (size_t i = 0; i < shape.count; ++i)
        vertices.push_back({shape.corners[i].position, bytes, shape.corners[i].pixel / textureSize});
    // A fan around the first corner: four corners from vertex 10 give the triangles 10, 11, 12 and
    // 10, 12, 13.
    for (int last = first + 2; last < static_cast<int>(vertices.size()); ++last) {
        indices.insert(indices.end(), {first, last - 1, last});
        batches.back().count += 3;
    }
}

void Canvas::Quad(const Texture& texture, const Rect& area, const Rect& pixels, Color color) {
    if (area.IsEmpty())
        return;
    // The texture's rows run down, so the top of the area shows the pixels' smallest y.
    const std::array<Corner, 4> corners{{{{area.x, area.Top()}, pixels.Min()},
                                         {area.Max(), {pixels.Right(), pixels.y}},
                                         {{area.Right(), area.y}, pixels.Max()},
                                         {area.Min(), {pixels.x, pixels.Top()}}}};
    Polygon(texture, corners, color);
}

void Canvas::Character(char32_t character, Vec2 pen, float fontSize, float outline, Color color) {
    const Vec2 penPixels = origin + xAxis * pen.x + yAxis * pen.y;
    // A generous bound on how far the character can stretch from its pen. Leaving here keeps
    // characters outside the clip from taking up room in the glyph cache.
    const float reach = 2 * fontSize * (std::abs(xAxis.x) + std::abs(xAxis.y) + std::abs(yAxis.y));
    if (Rect::Around(penPixels, Vec2(2 * reach)).Overlap(clipPixels).IsEmpty())
        return;

    // At a window scale of 4, a character of size 20 is rendered at 50 pixels instead of 80.
    // Dividing by the same 2.5 below brings it back to 20 units, and the plane's axes then stretch
    // it.
    const float scale = std::min(letterbox.Scale(), kLargestTextScale);
    const auto toPixels = [scale](float units) {
        // At least 1, because a thin outline rounded to 0 would ask for the character's body
        // instead of its stroke.
        return std::max(1, static_cast<int>(std::lround(units * scale)));
    };
    const GlyphCache::Glyph& glyph =
        glyphs.Get(character, toPixels(fontSize), outline > 0 ? toPixels(outline) : 0);

    // Text that is neither turned nor scaled is put on whole pixels, where it is sharp.
    constexpr float kTolerance = 1e-3f;
    // True when one glyph pixel covers one window pixel, so also false once the scale is capped. A
    // pen at pixel 100.4 with a scale of 2 then moves by -0.4 / 2 = -0.2 units.
    if (std::abs(xAxis.x - scale) < kTolerance && std::abs(yAxis.y + scale) < kTolerance)
        pen += (glm::round(penPixels) - penPixels) / Vec2(scale, -scale);

    const Vec2 corner = pen + glyph.corner / scale;
    // A space, or a character that found no room in the cache, has an empty area, which `Quad`
    // skips.
    Quad(glyphs.Sheet(), Rect::Between(corner, corner + glyph.pixels.Size() / scale), glyph.pixels, color);
}

}  // namespace engine

#pragma once

#include <glm/mat4x4.hpp>

#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/letterbox.h"

namespace engine {

/// Turns what widgets draw into triangles in window pixels. It cuts them to the clip itself, so only a change
/// of texture starts a new draw call.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };

    /// A run of `Indices` that shares a texture.
    struct Batch {
        const Texture* texture;
        int first;
        int count;
    };

    /// A point of the drawing widget's plane, and the pixel of the texture that it shows.
    struct Corner {
        Vec2 position;
        Vec2 pixel;
    };

    explicit Canvas(GlyphCache& glyphs) : glyphs(glyphs) {}

    /// Forgets the last frame, and keeps its memory.
    void Begin(const Letterbox& window);

    /// Sets the plane that the following calls draw in. `clip` is on the logical screen.
    void Place(const glm::mat4& localToWorld, const View& view, const Rect& clip, float alpha);

    /// A convex shape of at most four corners.
    void Polygon(const Texture& texture, std::span<const Corner> corners, Color color);

    /// `pixels` of the texture, stretched over `area`.
    void Quad(const Texture& texture, const Rect& area, const Rect& pixels, Color color);

    /// One character with its pen on the baseline; with an outline, the stroke around it.
    void Character(char32_t character, Vec2 pen, float fontSize, float outline, Color color);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    GlyphCache& glyphs;
    Letterbox letterbox{{1, 1}, {1, 1}};
    Vec2 origin{0};  ///< The plane's origin and axes, in pixels.
    Vec2 xAxis{0};
    Vec2 yAxis{0};
    Rect clipPixels;
    float opacity = 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace engine

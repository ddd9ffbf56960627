#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

/// The characters in use, each drawn once at its real pixel size into the spare rows of the main sheet.
class GlyphCache {
public:
    struct Glyph {
        Rect pixels;     ///< Its place in the sheet. Empty for a space.
        Vec2 corner{0};  ///< From the pen to its lower left corner, in pixels with y up.
    };

    /// Copies an image into the sheet, with its top left at (x, y).
    using Upload = std::function<void(const Image&, int x, int y)>;

    explicit GlyphCache(Upload upload);

    const Texture& Sheet() const { return sheet; }

    /// An empty glyph when there is no room left; `IsFull` then says so.
    const Glyph& Get(char32_t character, int pixelSize, int outline);

    bool IsFull() const { return full; }
    void Clear();

private:
    const Texture& sheet;
    Upload upload;
    std::unordered_map<uint64_t, Glyph> glyphs;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfUsed = 0;
    bool full = false;
};

}  // namespace engine

#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

/// One named picture of an atlas.
struct Frame {
    const Texture* texture = nullptr;
    Rect pixels;         ///< Its place in the texture, with y counted down from the top.
    Vec2 size{0};        ///< In logical units, as it was drawn.
    Vec2 borderLow{0};   ///< The left and bottom edges that slicing does not stretch, in logical units.
    Vec2 borderHigh{0};  ///< The right and top ones.
};

/// The baked pictures of one folder of art: a packed sheet, and a texture for each full-screen picture.
class Atlas {
public:
    /// Rows kept free at the bottom of the main sheet, so that text and sprites share one draw call.
    static constexpr int kGlyphRows = 768;

    /// Reads the atlas's index on first use. Throws when that is missing or damaged.
    static const Atlas& Named(const std::string& name);
    static const Atlas& Main();

    /// Null for a name that it lacks.
    const Frame* Find(std::string_view name) const;

    /// The same, but a name that it lacks is a fault. An empty name is none.
    const Frame* Require(std::string_view name) const;

    const Texture& Sheet() const { return textures.front(); }

    explicit Atlas(const std::string& name);

private:
    std::deque<Texture> textures;
    std::map<std::string, Frame, std::less<>> frames;
};

}  // namespace engine

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// One character in white, cut down to its ink.
struct GlyphImage {
    Image image;
    int left = 0;  ///< From the pen to the image's left edge, in pixels.
    int top = 0;   ///< From the baseline up to its top edge.
};

/// The game's lettering. Each character comes from the first typeface that has it, and one that none has is
/// shown as a question mark.
class Font {
public:
    /// Opens the typefaces on first use. Throws when one is missing.
    static Font& Shared();

    ~Font();

    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t character);

    /// With an outline above 0, the stroke of that many pixels around the character instead of its body.
    GlyphImage Render(char32_t character, int pixelSize, int outline);

private:
    class Face;

    Font();

    /// Replaces `character` when no typeface has it.
    Face& FaceFor(char32_t& character);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine

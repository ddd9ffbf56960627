/*
 * Wraps SDL_ttf to measure characters and to render them as white images cropped to their ink.
 * `Font` picks a `Face` for each character and remembers advances, while rendered images are left
 * to the caller to keep. A `Face` has one current size and outline, so each of its operations
 * chooses them first.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/device/resources.h"

namespace engine {
namespace {

/// Advances come in whole pixels, so they are measured on large letters.
constexpr int kMeasuringSize = 500;

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    // Assumes four bytes a pixel. The cast keeps the low eight bits after the shift, which are the
    // alpha.
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (const SDL_Rect pixel{x, y, 1, 1}; AlphaAt(surface, x, y) > 0)
                SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

/// The ink of a rendered character whose pen stood at (penX, baseline), with a clear pixel all round for
/// filtering to fade into.
GlyphImage Crop(const SDL_Surface& surface, int penX, int baseline) {
    const SDL_Rect ink = InkOf(surface);
    if (SDL_RectEmpty(&ink))
        return {};

    Image image = Image::OfSize(ink.w + 2, ink.h + 2);
    // Clear pixels are white too, so that filtering at the edge does not blend in a dark colour.
    std::ranges::fill(image.bytes, 0xff);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const SDL_Point source{ink.x + x - 1, ink.y + y - 1};
            image.At(x, y)[3] = SDL_PointInRect(&source, &ink) ? AlphaAt(surface, source.x, source.y) : 0;
        }
    }
    // The clear border moves both edges out by one. With ink at (5, 10), a pen at 3 and a baseline
    // at 40, left is 1 and top is 31.
    return {std::move(image), ink.x - 1 - penX, baseline - (ink.y - 1)};
}

}  // namespace

// Owns one open typeface. SDL_ttf counts its initializations, so each face pairs its own
// `TTF_Init` with a `TTF_Quit`, after closing its font.
class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), kMeasuringSize);
        if (!font)
            throw std::runtime_error("cannot open the font " + file.string());
    }

    Face(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

    float Advance(char32_t character) {
        // An earlier `Render` may have left another size or outline. An advance of 300 pixels at
        // size 500 is returned as 0.6.
        Choose(kMeasuringSize, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphImage Render(char32_t character, int pixelSize, int outline) {
        // The metrics are read without an outline, and the outline's width is added to the pen and
        // baseline below.
        Choose(pixelSize, 0);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        const int baseline = std::max(TTF_FontAscent(font), top);

        Choose(pixelSize, outline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, character, {0xff, 0xff, 0xff, 0xff}), &SDL_FreeSurface);
        // A character that reaches left of its pen is shifted right to fit the surface: with left
        // at -2 and an outline of 3, the pen stands at 5.
        return surface ? Crop(*surface, std::max(0, -left) + outline, baseline + outline) : GlyphImage{};
    }

private:
    void Choose(int pixelSize, int outline) {
        // Setters run only on a change, because SDL_ttf throws away its cached glyphs when one is
        // called.
        if (pixelSize != chosenSize)
            TTF_SetFontSize(font, chosenSize = pixelSize);
        if (outline != TTF_GetFontOutline(font))
            TTF_SetFontOutline(font, outline);
        // Hinting would bend a letter's body away from its outline.
        if (TTF_GetFontHinting(font) != TTF_HINTING_NONE)
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    TTF_Font* font = nullptr;
    int chosenSize = kMeasuringSize;
};

Font& Font::Shared() {
    static Font font;
    return font;
}

Font::Font() {
    // The order matters: earlier typefaces win, and the first one supplies the question mark.
    for (const char* file : {"Mplus1-Bold.otf", "MTLmr3m.ttf"})
        faces.push_back(std::make_unique<Face>(Resources::AssetFolder() / "fonts" / file));
}

// Defined here because destroying the faces needs the complete `Face`.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    // The entry is made under the character asked for, before `FaceFor` can replace it, so an
    // unknown one is also measured only once.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        Face& face = FaceFor(character);
        entry->second = face.Advance(character);
    }
    return entry->second;
}

GlyphImage Font::Render(char32_t character, int pixelSize, int outline) {
    Face& face = FaceFor(character);
    return face.Render(character, pixelSize, outline);
}

Font::Face& Font::FaceFor(char32_t& character) {
    for (const auto& face : faces) {
        if (face->Has(character))
            return *face;
    }
    character = U'?';
    return *faces.front();
}

}  // namespace engine

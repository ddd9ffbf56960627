/*
 * Packs rendered characters into the main sheet's spare rows, left to right on shelves as high as
 * their tallest image. Once one does not fit, new characters come back empty until `Clear`.
 */
#include "engine/render/glyph_cache.h"

#include "engine/render/atlas.h"
#include "engine/render/font.h"

namespace engine {

GlyphCache::GlyphCache(Upload upload) : sheet(Atlas::Main().Sheet()), upload(std::move(upload)) {
    Clear();
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, int pixelSize, int outline) {
    // Character, size and outline share one key, so the outline must stay below 65536. Size 20
    // with outline 2 gives low bits of 1310722.
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize << 16 | outline);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const auto [image, left, top] = Font::Shared().Render(character, pixelSize, outline);
    if (shelfUsed + image.width > sheet.Width()) {
        shelfTop += shelfHeight;
        shelfHeight = shelfUsed = 0;
    }
    full |= shelfTop + image.height > sheet.Height();
    // The empty entry stays in the map, so a space is not rendered again.
    if (full || image.bytes.empty())
        return glyph;

    upload(image, shelfUsed, shelfTop);
    const Vec2 place(shelfUsed, shelfTop);
    // Top 31 and a height of 40 put the lower edge at -9, below the baseline.
    glyph = {Rect::Between(place, place + Vec2(image.width, image.height)), Vec2(left, top - image.height)};
    shelfUsed += image.width;
    shelfHeight = std::max(shelfHeight, image.height);
    return glyph;
}

void GlyphCache::Clear() {
    glyphs.clear();
    shelfTop = sheet.Height() - Atlas::kGlyphRows;
    shelfHeight = shelfUsed = 0;
    full = false;
}

}  // namespace engine

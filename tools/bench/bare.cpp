/*
 * Draws the title background and a crowd of bubbles with plain SDL calls. The atlas tells which
 * image files to load and where the bubble lies; `BarePicture` then loads textures of its own from
 * those files. The constructor prepares the background, `AddBubbles` the sheet, and `Draw` uses
 * what is loaded. `Draw` does not present the frame or wait for it; the waiting is left to
 * `Finish`.
 */
#include "bench/bare.h"

#include <SDL_image.h>

#include <stdexcept>
#include <utility>

#include "engine/device/resources.h"
#include "engine/render/atlas.h"

namespace bench {
namespace {

const engine::Frame& Bubble() {
    return *engine::Atlas::Main().Find("title_bubble_1");
}

SDL_Texture* LoadPicture(SDL_Renderer& target, const std::filesystem::path& file) {
    SDL_Texture* texture = IMG_LoadTexture(&target, file.c_str());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// The band of the main sheet that holds the bubble, and where the bubble is in it.
std::pair<std::filesystem::path, SDL_Rect> BubbleOnTheSheet() {
    const glm::ivec2 corner = Bubble().pixels.Min();
    const glm::ivec2 extent = Bubble().pixels.Size();
    int top = 0;
    // Bands lie one below another, and `top` is where the current one starts. With bands 1000
    // high, a bubble at y 1200 is in the second, at 1200 - 1000 = 200.
    for (const engine::Texture::Band& band : Bubble().texture->Bands()) {
        if (corner.y < top + band.height)
            return {band.file, {corner.x, corner.y - top, extent.x, extent.y}};
        top += band.height;
    }
    throw std::runtime_error("the bubble is outside the main sheet");
}

}  // namespace

void Finish(SDL_Renderer& target) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    // The last argument is the length of a row in bytes, here one pixel of four.
    SDL_RenderReadPixels(&target, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

BarePicture::BarePicture(SDL_Renderer& target) : target(target), bubble(BubbleOnTheSheet().second) {
    // The title's background, in the bands that it is kept in, each on its share of the screen.
    const engine::Texture& picture = *engine::Atlas::Main().Find("bg_title")->texture;
    int top = 0;
    for (const engine::Texture::Band& band : picture.Bands()) {
        const float screenTop = static_cast<float>(kPixels.y * top) / static_cast<float>(picture.Height());
        const float screenHeight =
            static_cast<float>(kPixels.y * band.height) / static_cast<float>(picture.Height());
        background.push_back(
            {LoadPicture(target, band.file), {0, screenTop, static_cast<float>(kPixels.x), screenHeight}});
        top += band.height;
    }
}

// The textures belong to `target`, so this has to run while the renderer still exists.
BarePicture::~BarePicture() {
    if (sheet)
        SDL_DestroyTexture(sheet);
    for (const auto& [texture, area] : background)
        SDL_DestroyTexture(texture);
}

void BarePicture::AddBubbles() {
    if (!sheet)
        sheet = LoadPicture(target, BubbleOnTheSheet().first);
}

void BarePicture::Draw() {
    SDL_RenderClear(&target);
    for (const auto& [texture, area] : background)
        SDL_RenderCopyF(&target, texture, nullptr, &area);
    for (int i = 0; sheet && i < kVisible; ++i) {
        // `PlaceOf` counts from the middle of the screen, while SDL wants a top left corner.
        // Column 5 has the x offset 5 * 42 - 210 = 0, so its bubbles stand centred.
        const engine::Vec2 place = PlaceOf(i) + (engine::kDesignScreen - kSpriteSide) / 2.0f;
        const SDL_FRect area{place.x, place.y, kSpriteSide, kSpriteSide};
        SDL_RenderCopyF(&target, sheet, &bubble, &area);
    }
}

}  // namespace bench

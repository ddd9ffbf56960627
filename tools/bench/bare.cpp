#include "bench/bare.h"

#include <SDL_image.h>

#include "engine/device/resources.h"
#include "engine/render/atlas.h"

namespace bench {
namespace {

SDL_Texture* LoadPicture(SDL_Renderer& target, const char* file) {
    SDL_Texture* texture =
        IMG_LoadTexture(&target, (engine::Resources::AssetFolder() / "art" / file).c_str());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Rect BubbleOnTheSheet() {
    const engine::Rect& pixels = engine::Atlas::Main().Find("title_bubble_1")->pixels;
    const glm::ivec2 corner = pixels.Min();
    const glm::ivec2 extent = pixels.Size();
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace

void Finish(SDL_Renderer& target) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(&target, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

BarePicture::BarePicture(SDL_Renderer& target)
    : target(target), background(LoadPicture(target, "bg_title.jpg")), bubble(BubbleOnTheSheet()) {}

BarePicture::~BarePicture() {
    if (sheet)
        SDL_DestroyTexture(sheet);
    SDL_DestroyTexture(background);
}

void BarePicture::AddBubbles() {
    if (!sheet)
        sheet = LoadPicture(target, "main.png");
}

void BarePicture::Draw() {
    SDL_RenderClear(&target);
    SDL_RenderCopy(&target, background, nullptr, nullptr);
    for (int i = 0; sheet && i < kVisible; ++i) {
        const engine::Vec2 place = PlaceOf(i) + (engine::kDesignScreen - kSpriteSide) / 2.0f;
        const SDL_FRect area{place.x, place.y, kSpriteSide, kSpriteSide};
        SDL_RenderCopyF(&target, sheet, &bubble, &area);
    }
}

}  // namespace bench

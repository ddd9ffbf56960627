/*
 * Records a frame on a canvas first, then hands its batches to SDL one by one. A texture is made
 * in SDL when a batch or the glyph cache first needs it, kept in a map under its id, and stamped
 * with the current frame at each use, so that those long out of use can be dropped after drawing.
 * The glyph cache's callback goes through the same map to write new images into its sheet.
 */
#include "engine/render/renderer.h"

#include <SDL_render.h>

#include <stdexcept>

#include "engine/device/application.h"

namespace engine {
namespace {

/// A background that no frame has shown for this long gives its memory back.
constexpr int kFramesKept = 600;

void CopyInto(SDL_Texture& texture, const Image& image, int x, int y) {
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(&texture, &area, image.bytes.data(), image.Pitch());
}

SDL_Point OutputSize(SDL_Renderer& target) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&target, &size.x, &size.y);
    return size;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target)
    : target(target),
      glyphs([this](const Image& image, int x, int y) { CopyInto(Upload(glyphs.Sheet()), image, x, y); }) {}

int Renderer::Draw(const std::function<void(Canvas&)>& paint) {
    // Counted first, so that whatever this call uploads or uses is stamped with its own frame.
    ++frame;
    const SDL_Point size = OutputSize(target);
    const Letterbox letterbox(Application::ScreenSize(), Vec2(size.x, size.y));
    canvas.Begin(letterbox);
    paint(canvas);
    // Once the sheet is emptied, what the first pass recorded may point at glyphs that are gone,
    // so the frame is recorded again. `paint` can therefore run twice in one frame.
    if (glyphs.IsFull()) {
        glyphs.Clear();
        canvas.Begin(letterbox);
        paint(canvas);
    }

    SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target);
    constexpr int kStride = sizeof(Canvas::Vertex);
    for (const Canvas::Batch& batch : canvas.Batches()) {
        // Taken inside the loop, as `front` may not be called on an empty vector and a frame
        // without batches may have no vertices.
        const Canvas::Vertex& vertex = canvas.Vertices().front();
        SDL_RenderGeometryRaw(&target, &Upload(*batch.texture), &vertex.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), kStride, &vertex.uv.x,
                              kStride, static_cast<int>(canvas.Vertices().size()),
                              canvas.Indices().data() + batch.first, batch.count, sizeof(int));
    }
    DropUnused();
    return static_cast<int>(canvas.Batches().size());
}

Image Renderer::Capture() const {
    const SDL_Point size = OutputSize(target);
    Image image = Image::OfSize(size.x, size.y);
    if (SDL_RenderReadPixels(&target, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), image.Pitch()) !=
        0)
        throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
    return image;
}

void Renderer::Reset() {
    uploaded.clear();
    glyphs.Clear();
}

SDL_Texture& Renderer::Upload(const Texture& texture) {
    auto found = uploaded.find(texture.Id());
    if (found == uploaded.end()) {
        Uploaded made{{SDL_CreateTexture(&target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.Width(), texture.Height()),
                       &SDL_DestroyTexture}};
        if (!made.texture)
            throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        // SDL gets only two modes here: bilinear and trilinear both become linear.
        const bool smooth = texture.filter != Texture::Filter::Point;
        SDL_SetTextureScaleMode(made.texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        CopyInto(*made.texture, texture.Pixels(), 0, 0);
        found = uploaded.emplace(texture.Id(), std::move(made)).first;
    }
    found->second.lastFrame = frame;
    return *found->second.texture;
}

void Renderer::DropUnused() {
    // A texture last used in frame 100 survives frame 700, as 600 is not more than the limit, and
    // goes at the end of frame 701. The glyph sheet stays however long it is idle.
    std::erase_if(uploaded, [this](const auto& entry) {
        return entry.first != glyphs.Sheet().Id() && frame - entry.second.lastFrame > kFramesKept;
    });
}

}  // namespace engine

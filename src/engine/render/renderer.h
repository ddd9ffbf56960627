#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/render/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws frames with an SDL renderer that the host owns, at that renderer's real resolution.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);

    /// Draws what `paint` puts on the canvas, and gives the number of draw calls that it took. The host
    /// presents the frame.
    int Draw(const std::function<void(Canvas&)>& paint);

    /// The frame that has just been drawn.
    Image Capture() const;

    /// Uploads everything anew, after the graphics driver has lost it.
    void Reset();

private:
    struct Uploaded {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
        int64_t lastFrame;
    };

    SDL_Texture& Upload(const Texture& texture);
    void DropUnused();

    SDL_Renderer& target;
    std::map<uint64_t, Uploaded> uploaded;
    GlyphCache glyphs;
    Canvas canvas{glyphs};
    int64_t frame = 0;
};

}  // namespace engine

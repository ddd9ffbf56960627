#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/device/application.h"

namespace bench {

constexpr int kVisible = 200;
constexpr float kSpriteSide = 42;
constexpr glm::ivec2 kPixels(engine::kDesignScreen);

/// Where the crowd's bubble of this index stands on the logical screen.
inline engine::Vec2 PlaceOf(int index) {
    constexpr int kColumns = 11;
    return engine::Vec2(index % kColumns, index / kColumns % 19) * kSpriteSide - engine::Vec2(210, 380);
}

/// Reading a pixel back makes the driver finish the frame, so that all of its drawing is timed.
void Finish(SDL_Renderer& target);

/// The yardstick: the game's background and its bubbles, drawn by nothing but SDL.
class BarePicture {
public:
    /// Only the background, until `AddBubbles`.
    explicit BarePicture(SDL_Renderer& target);
    BarePicture(const BarePicture&) = delete;
    ~BarePicture();

    /// Loads the sheet of `kVisible` bubbles.
    void AddBubbles();
    void Draw();

private:
    SDL_Renderer& target;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> background;
    SDL_Texture* sheet = nullptr;
    SDL_Rect bubble;
};

}  // namespace bench

#pragma once

#include <memory>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/widgets/widget_stack.h"

struct SDL_Window;

namespace host {

/// Where the game is drawn: a resizable window on the desktop, or a picture in memory.
class Window {
public:
    /// A window as tall as suits the desktop. Throws when there is no display.
    Window();

    /// No window is shown and no display is needed; the same renderer draws this many pixels.
    Window(int width, int height);

    ~Window();

    /// Draws the scene, and gives the number of draw calls that it took.
    int Draw();
    void Present();

    engine::Renderer& Renderer() { return *renderer; }
    SDL_Renderer& Target() { return *target; }

    /// The point of the logical screen under a point of the window, counted from its top left.
    engine::Vec2 ToScreen(int x, int y) const;

private:
    /// SDL's video and event subsystems, for as long as it lives.
    struct Video {
        explicit Video(bool onDesktop);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(int width, int height, bool onDesktop);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    std::optional<engine::Renderer> renderer;
    engine::WidgetStack stack;
};

}  // namespace host

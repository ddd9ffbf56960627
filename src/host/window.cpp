#include "host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/device/application.h"
#include "engine/device/resources.h"
#include "engine/render/atlas.h"

namespace host {
namespace {

using engine::kDesignScreen;

/// Nine tenths of the desktop's height, but no more than the art was baked for.
engine::Vec2 OpeningSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kDesignScreen;
    return kDesignScreen * std::clamp(0.9f * static_cast<float>(desktop.h) / kDesignScreen.y, 0.5f, 2.0f);
}

void SetIcon(SDL_Window& window) {
    const std::filesystem::path file = engine::Resources::AssetFolder() / "art" / "icon.png";
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(&window, icon);
        SDL_FreeSurface(icon);
    }
}

bool HasVariable(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

}  // namespace

Window::Video::Video(bool onDesktop) {
    // Left to choose, SDL would fall back to a driver that shows nothing, and the game would seem to hang.
    const char* drivers = !onDesktop ? "offscreen" : HasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, onDesktop ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDesktop ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#ifdef __SANITIZE_ADDRESS__
    // OpenGL drivers leak when they are unloaded, which would hide the game's own leaks.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() +
                                 ")");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window() : video(true), window(nullptr, &SDL_DestroyWindow), target(nullptr, &SDL_DestroyRenderer) {
    const glm::ivec2 size(OpeningSize());
    const glm::ivec2 smallest(kDesignScreen / 2.0f);
    Open(size.x, size.y, true);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SetIcon(*window);
    SDL_StopTextInput();
}

Window::Window(int width, int height)
    : video(false), window(nullptr, &SDL_DestroyWindow), target(nullptr, &SDL_DestroyRenderer) {
    Open(width, height, false);
}

Window::~Window() = default;

void Window::Open(int width, int height, bool onDesktop) {
    // The first frame needs the whole sheet, which takes about as long to read as the window takes to open.
    engine::Atlas::Main().Sheet().Prefetch();
    // Hidden until the renderer is made, which may make the window over again.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(
        SDL_CreateWindow("Plinkett", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (window)
        target.reset(SDL_CreateRenderer(window.get(), -1, onDesktop ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!target)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    renderer.emplace(*target);
    if (onDesktop)
        SDL_ShowWindow(window.get());
}

int Window::Draw() {
    return renderer->Draw([this](engine::Canvas& canvas) { stack.Draw(canvas); });
}

void Window::Present() {
    SDL_RenderPresent(target.get());
}

engine::Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return engine::Letterbox(engine::Application::ScreenSize(), size).ToScreen(engine::Vec2(x, y));
}

}  // namespace host

#pragma once

#include <chrono>

#include "host/game.h"
#include "host/window.h"

union SDL_Event;

namespace host {

/// Runs the game in its window: the desktop's events in, fixed steps, frames out.
class MainLoop {
public:
    MainLoop(Game& game, Window& window) : game(game), window(window) {}

    /// Returns when the game has quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void StepAndDraw();
    void Doze();

    Game& game;
    Window& window;
    Clock::time_point nextStep = Clock::now();
    int frameCredit = 0;
};

}  // namespace host

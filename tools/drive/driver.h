#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/look.h"
#include "engine/render/image.h"
#include "host/game.h"

namespace host {
class Window;
}

namespace drive {

struct Options {
    host::Options game;
    uint64_t seed = 1;
    std::filesystem::path stagesFile;  ///< In place of the game's own stages.
    int stage = 0;                     ///< The Normal stage to open; 0 leaves the choice to the game.
    int screenshotWidth = 960;         ///< The height follows from the logical screen's shape.
};

/// The real game with no window and no sound, on a simulated clock, played by calls.
class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();

    void Step(int count = 1);

    /// Steps until nothing is under way, and tells whether that came within ten seconds, real or simulated.
    bool Settle();

    // Touch input on the logical screen, one step each.
    void Down(engine::Vec2 at) { Touch(engine::Touch::Phase::Began, at); }
    void Move(engine::Vec2 at) { Touch(engine::Touch::Phase::Moved, at); }
    void Up(engine::Vec2 at) { Touch(engine::Touch::Phase::Ended, at); }
    void Tap(engine::Vec2 at);

    /// Taps the button whose path ends so, and settles. Throws when no tap could reach one.
    void Press(std::string_view button);

    void Key(engine::Key key);
    void Wheel(engine::Vec2 at, float notches);

    /// Makes this the text of the focused input and submits it. Throws when none is focused.
    void Type(const std::string& text);

    void Pause() { game.Runtime().SetPaused(true); }
    void Resume() { game.Runtime().SetPaused(false); }
    void MoveClock(std::chrono::milliseconds span) { engine::Time::Skip(span); }

    /// As closing the window.
    void Quit() { game.Close(); }
    bool HasQuit() { return game.Runtime().HasQuit(); }

    drive::Look Look() const { return drive::Look::AtScene(); }
    engine::Image Screenshot();

    /// The web addresses that the game has asked to open.
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

    host::Game& Game() { return game; }

private:
    void Touch(engine::Touch::Phase phase, engine::Vec2 at);
    bool IsBusy();

    int screenshotWidth;
    std::vector<std::string> openedLinks;
    host::Game game;
    std::unique_ptr<host::Window> window;  ///< Made for the first screenshot.
};

}  // namespace drive

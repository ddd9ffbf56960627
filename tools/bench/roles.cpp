#include "bench/roles.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "bench/bare.h"
#include "bench/child.h"
#include "bench/full_stages.h"
#include "core/scene/load_manager.h"
#include "core/scene/scene_manager2.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "host/game.h"
#include "host/window.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds kStep = std::chrono::nanoseconds(1s) / engine::Time::kStepsPerSecond;
constexpr auto kSettling = 2s;

void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (write(kReportDescriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(EXIT_FAILURE);
}

/// What a presented frame showed of the picture that is wanted.
enum class Sight { Nothing, Covered, Whole };

/// Calls `frame` at the game's pace, and reports the first frame that shows the wanted picture, and the first
/// that shows all of it.
template <typename Frame>
void ShowAndReport(Frame frame) {
    bool seen = false;
    std::optional<Clock::time_point> shown;
    for (auto next = Clock::now(); !shown || Clock::now() < *shown + kSettling;) {
        const Sight sight = frame();
        if (sight != Sight::Nothing && !std::exchange(seen, true))
            Report("frame");
        if (sight == Sight::Whole && !shown) {
            Report("whole");
            shown = Clock::now();
        }
        // After a slow frame the game goes on at once, but it does not race to make up the time.
        next = std::max(next + kStep, Clock::now() - kStep);
        std::this_thread::sleep_until(next);
    }
    Report(fmt::format("resident {:.1f}", ResidentMebibytes()));
}

/// Whether a fade between scenes still hides some of the scene: that of either switcher.
bool IsCovered() {
    const engine::Ref<SceneManager2>& fader = SceneManager2::instance;
    if (fader && (fader->IsFading() || (fader->fadeSprite && fader->fadeSprite->object().IsActive())))
        return true;
    return std::ranges::any_of(engine::FindAll<LoadManager>(),
                               [](const LoadManager* fade) { return fade->mode != LoadManager::Mode::None; });
}

[[noreturn]] void PlayScene(const std::filesystem::path& folder, const std::string& scene) {
    if (scene == "Stage") {
        ChooseFullStages();
        StageData::stageNumber = kFullStage;
    }
    host::Game game({.dataDir = folder, .configFile = "/dev/null", .scene = scene == "Title" ? "" : scene},
                    {.seed = 1, .simulatedStart = std::nullopt});
    host::Window window(kPixels.x, kPixels.y);
    ShowAndReport([&] {
        game.Runtime().Step();
        window.Draw();
        window.Present();
        Finish(window.Target());
        if (engine::Scenes::LoadedName() != scene)
            return Sight::Nothing;
        return IsCovered() ? Sight::Covered : Sight::Whole;
    });
    // Its end is not measured, and on the way out the game would save.
    std::_Exit(EXIT_SUCCESS);
}

struct BareWindow {
    explicit BareWindow(bool onDesktop) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, onDesktop ? "x11" : "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            std::_Exit(EXIT_FAILURE);
        window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPixels.x,
                                  kPixels.y, onDesktop ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
        target = window ? SDL_CreateRenderer(window, -1, onDesktop ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
        if (!target)
            std::_Exit(EXIT_FAILURE);
    }

    SDL_Window* window;
    SDL_Renderer* target;
};

void ShowBarePicture() {
    const BareWindow bare(false);
    BarePicture picture(*bare.target);
    bool first = true;
    ShowAndReport([&] {
        // The first frame is the background alone.
        if (!std::exchange(first, false))
            picture.AddBubbles();
        picture.Draw();
        SDL_RenderPresent(bare.target);
        Finish(*bare.target);
        return Sight::Whole;
    });
}

/// The barest loop that rests while minimised, as the game's does.
[[noreturn]] void ShowBareWindow() {
    const BareWindow bare(true);
    BarePicture picture(*bare.target);
    picture.AddBubbles();
    bool minimised = false;
    for (auto next = Clock::now();; next += kStep) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                std::_Exit(EXIT_SUCCESS);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                minimised = true;
            if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                                  event.window.event == SDL_WINDOWEVENT_SHOWN))
                minimised = false;
        }
        if (minimised) {
            SDL_WaitEventTimeout(nullptr, 250);
            next = Clock::now();
            continue;
        }
        picture.Draw();
        SDL_RenderPresent(bare.target);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int RunRole(const std::string& role, const std::filesystem::path& folder) {
    if (role == "title")
        PlayScene(folder, "Title");
    if (role == "stage")
        PlayScene(folder, "Stage");
    if (role == "bare-window")
        ShowBareWindow();
    if (role != "bare") {
        fmt::print(stderr, "plinkett-bench: there is no role \"{}\"\n", role);
        return EXIT_FAILURE;
    }
    ShowBarePicture();
    return EXIT_SUCCESS;
}

}  // namespace bench

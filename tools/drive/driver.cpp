/*
 * Plays the game by queueing input and stepping the runtime, which advances here only when a call
 * steps it. Touches, keys and the wheel each queue an event and take one step, so the game has
 * handled it on return. Settle steps on until IsBusy has found nothing for a few steps, and Press
 * ends with it. Stages are chosen while the driver is being built, ahead of the game itself.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/dialog/message_window.h"
#include "core/dialog/window.h"
#include "core/scene/scene_manager2.h"
#include "core/world/world_manager.h"
#include "engine/storage/file.h"
#include "engine/widgets/text_input.h"
#include "host/window.h"
#include "play/field/bubble_manager.h"

namespace drive {
namespace {

/// Chooses the stages before the game builds its first scene, and passes the game's own options on.
const host::Options& WithStagesChosen(const Options& options) {
    if (!options.stagesFile.empty()) {
        std::optional<StageDataExtra> stages =
            StageDataExtra::Parse(engine::ReadGivenFile(options.stagesFile));
        if (!stages || stages->stage.empty())
            throw std::runtime_error("--stages: " + options.stagesFile.string() + " holds no stages");
        StageDataExtra::Replace(std::move(stages));
    }
    if (options.stage != 0) {
        if (options.stage > StageData::stageTotal())
            throw std::runtime_error("--stage: the last stage is " + std::to_string(StageData::stageTotal()));
        // Stages count from 1 and worlds from 0, hence the subtraction below: with 20 stages to a
        // world, stage 20 would be in world 0 and stage 21 in world 1.
        StageData::stageNumber = options.stage;
        // So that the result's Next and the map follow on from it.
        StageData::worldNumber = (options.stage - 1) / WorldManager::kStagesPerWorld;
    }
    return options.game;
}

}  // namespace

using namespace std::chrono_literals;

// WithStagesChosen runs as an argument to the game's constructor, so a bad choice throws before
// there is a game. The link callback holds `this`, and `openedLinks` is declared before `game` so
// that it exists whenever the game calls back.
Driver::Driver(const Options& options)
    : screenshotWidth(options.screenshotWidth),
      game(WithStagesChosen(options),
           {.platform = {.openLink = [this](const std::string& url) { openedLinks.push_back(url); }},
            .seed = options.seed}) {}

// Defined here because the header only declares host::Window, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::Step(int count) {
    for (int i = 0; i < count; ++i)
        game.Runtime().Step();
}

bool Driver::Settle() {
    constexpr auto kLimit = 10s;
    // The end of one thing often starts the next, a step or two later.
    constexpr int kQuietSteps = 3;

    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    int quiet = 0;
    // Counts simulated time, while the deadline bounds the real wait for replies. At 60 steps a
    // second this would be 600 steps.
    for (int64_t step = 0; step < kLimit.count() * engine::Time::kStepsPerSecond && !HasQuit(); ++step) {
        // Replies are awaited between steps, so the game is the same however fast the server is.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!game.Runtime().Web().Wait(left))
            return false;
        Step();
        // Any busy step starts the count again: quiet, quiet, busy, then three quiet ones returns
        // after the sixth. A paused game counts as settled after one step, busy or not.
        quiet = IsBusy() ? 0 : quiet + 1;
        if (quiet == kQuietSteps || game.Runtime().IsPaused())
            return true;
    }
    return HasQuit();
}

// Whatever is missing from these tests counts as finished, so a new kind of animation has to be
// added here or Settle may return in the middle of it.
bool Driver::IsBusy() {
    // A field that is stopped in mid-turn waits for the player.
    const BubbleManager* field = engine::FindFirst<BubbleManager>();
    if (field && field->IsTurnUnderWay() && !field->stopFlag)
        return true;
    if (std::ranges::any_of(engine::FindAll<MessageWindow>(), &MessageWindow::IsMoving) ||
        std::ranges::any_of(engine::FindAll<Window>(),
                            [](Window* popUp) { return engine::Tween::IsRunning(popUp->object()); }))
        return true;
    const bool fading = SceneManager2::instance && SceneManager2::instance->IsFading();
    return fading || engine::Scenes::IsLoading() || game.Runtime().Web().Pending() > 0;
}

void Driver::Tap(engine::Vec2 at) {
    Down(at);
    Up(at);
}

void Driver::Press(std::string_view button) {
    // Kept in a local, as `found` points into its lists.
    const drive::Look look = Look();
    const drive::Look::Button* found = look.FindButton(button);
    if (!found)
        throw std::runtime_error("no tap reaches a button \"" + std::string(button) + "\" in " + look.scene);
    Tap(found->at);
    Settle();
}

void Driver::Key(engine::Key key) {
    engine::Input::Queue(key);
    Step();
}

void Driver::Wheel(engine::Vec2 at, float notches) {
    engine::Input::Queue(engine::Wheel{notches, at});
    Step();
}

void Driver::Type(const std::string& text) {
    const engine::TextInput* input = engine::TextInput::Focused();
    if (!input)
        throw std::runtime_error("no text input has the keyboard");
    // Everything is queued for the single step that Key takes below: for "abc" three Backspaces,
    // then the new text, then Enter.
    for (size_t i = 0; i < input->Text().size(); ++i)
        engine::Input::Queue(engine::Key::Backspace);
    engine::Input::Queue(engine::Typed{text});
    Key(engine::Key::Enter);
}

engine::Image Driver::Screenshot() {
    if (!window) {
        const engine::Vec2 screen = engine::Application::ScreenSize();
        // A logical screen of 1080 by 1920 at width 960 gives 1706.67, rounded to 1707. The size
        // is settled at the first screenshot and kept for later ones.
        const float height = static_cast<float>(screenshotWidth) * screen.y / screen.x;
        window = std::make_unique<host::Window>(screenshotWidth, static_cast<int>(std::lround(height)));
    }
    window->Draw();
    return window->Renderer().Capture();
}

void Driver::Touch(engine::Touch::Phase phase, engine::Vec2 at) {
    engine::Input::Queue(engine::Touch{phase, at});
    Step();
}

}  // namespace drive

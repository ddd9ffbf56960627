#include "host/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/widgets/text_input.h"
#include "host/desktop.h"

namespace host {
namespace {

using engine::Input;
using engine::Key;
using engine::Time;
using Phase = engine::Touch::Phase;

constexpr std::chrono::nanoseconds kStep =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kStepsPerSecond;

/// After a longer stall the game does not race to make it up; it just goes on.
constexpr int kMostStepsPerFrame = 4;

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_BACKSPACE)
        Input::Queue(Key::Backspace);
    else if (event.repeat)
        return;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        Input::Queue(Key::Back);
    else if (code == SDLK_APPLICATION || code == SDLK_MENU)
        Input::Queue(Key::Menu);
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        Input::Queue(Key::Enter);
}

/// The input method is awake only while there is something to type into.
void FollowTextFocus() {
    const bool wanted = engine::TextInput::Focused() != nullptr;
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

}  // namespace

void MainLoop::Run() {
    while (!game.Runtime().HasQuit()) {
        if (game.Runtime().IsPaused())
            Doze();
        else
            StepAndDraw();
        for (const NotificationSchedule::Entry& due : game.Notifications().TakeDue())
            Desktop::Notify(due.title, due.text);

        std::this_thread::sleep_until(nextStep);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // Also SIGINT and SIGTERM.
            return game.Close();
        case SDL_WINDOWEVENT:
            if (const Uint8 change = event.window.event;
                change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_RESTORED ||
                change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN)
                game.Runtime().SetPaused(change == SDL_WINDOWEVENT_MINIMIZED);
            return;
        case SDL_RENDER_DEVICE_RESET:
            return window.Renderer().Reset();
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::Queue(engine::Typed{event.text.text});
        case SDL_TEXTEDITING:
            return Input::Queue(engine::Typed{event.edit.text, true});
        default:
            return HandleMouse(event);
    }
}

// SDL reports the first finger on a touch screen as the left button too.
void MainLoop::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        Input::Queue(engine::Touch{Phase::Moved, window.ToScreen(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Queue(
            engine::Wheel{event.wheel.preciseY, window.ToScreen(event.wheel.mouseX, event.wheel.mouseY)});
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT) {
        const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended;
        Input::Queue(engine::Touch{phase, window.ToScreen(event.button.x, event.button.y)});
    }
}

void MainLoop::StepAndDraw() {
    // A second step runs only when it is well overdue, so a display near 60 Hz gets exactly one a frame.
    int steps = 0;
    do {
        game.Runtime().Step();
        nextStep += kStep;
    } while (++steps < kMostStepsPerFrame && Clock::now() > nextStep + kStep / 2);
    nextStep = std::max(nextStep, Clock::now() - kStep);
    FollowTextFocus();

    frameCredit =
        std::min(frameCredit + steps * engine::Application::TargetFrameRate(), Time::kStepsPerSecond);
    if (frameCredit < Time::kStepsPerSecond || game.Runtime().HasQuit())
        return;
    frameCredit = 0;
    window.Draw();
    window.Present();
}

void MainLoop::Doze() {
    // The reports that the pause sent still have to get out.
    engine::WebClient& web = game.Runtime().Web();
    web.Poll();
    constexpr int kBusyMilliseconds = 20;
    constexpr int kIdleMilliseconds = 250;
    SDL_WaitEventTimeout(nullptr, web.Pending() > 0 ? kBusyMilliseconds : kIdleMilliseconds);
    nextStep = Clock::now();
}

}  // namespace host

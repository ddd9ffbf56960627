/*
 * Drives the engine's parts through one fixed sequence per step, and takes them through pausing
 * and quitting. Preferences are flushed at the end of each of these.
 */
#include "engine/runtime.h"

#include "engine/device/log.h"
#include "engine/device/random.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kLastRequestsTime{500};

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : application(std::move(options.platform)),
      time(options.simulatedStart),
      prefs(options.prefsFile),
      audio(Resources::AssetFolder() / "sound", options.sound) {
    Random() = RandomStream(options.seed);
    // Inverting the seed's bits gives the second stream a different seed that is still fixed by
    // the first.
    SideRandom() = RandomStream(~options.seed);
}

void Runtime::Step() {
    if (paused || hasQuit)
        return;

    time.BeginStep();
    input.BeginStep();
    debugLines.BeginStep();
    web.Poll();
    web.EndSilentTransfers();
    application.RunPosted();
    Log::Guard([this] { pointer.Update(); });
    world.RunStarts();
    world.RunUpdates();
    world.Routines().ResumeDue();
    tween.Advance();
    physics.FindContacts();
    world.RunAfterUpdates();
    world.Routines().ResumeAtEndOfStep();
    // Condemned objects go only after the last hooks and routines of the step, which may still use
    // them.
    world.DestroyCondemned();
    scenes.ActivateWaiting();
    prefs.Flush();

    if (application.IsQuitRequested())
        Quit();
}

void Runtime::SetPaused(bool value) {
    if (value == paused || hasQuit)
        return;
    paused = value;
    if (paused)
        Input::Queue(Touch{Touch::Phase::Cancelled});
    audio.SetPaused(paused);
    world.RunPause(paused);
    prefs.Flush();
}

void Runtime::Quit() {
    // The flag is set before the hooks run, so a hook that calls `Quit` again returns here.
    if (std::exchange(hasQuit, true))
        return;
    world.RunQuit();
    prefs.Flush();
    audio.SetPaused(true);
    web.Wait(kLastRequestsTime);
}

}  // namespace engine

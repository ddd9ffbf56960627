#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/device/android_bridge.h"
#include "engine/device/application.h"
#include "engine/device/input.h"
#include "engine/device/resources.h"
#include "engine/device/time.h"
#include "engine/net/web_client.h"
#include "engine/physics/physics.h"
#include "engine/purchasing/purchasing.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/video/rewarded_video.h"
#include "engine/widgets/pointer.h"

namespace engine {

/// With these defaults a runtime is silent, stores nothing and runs the same every time.
struct RuntimeOptions {
    static constexpr Time::Moment kSimulatedStart{std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) +
                                                  std::chrono::hours(12)};

    Platform platform;
    std::filesystem::path prefsFile;
    uint64_t seed = 1;
    std::optional<Time::Moment> simulatedStart = kSimulatedStart;  ///< Empty for the real clocks.
    Mixer::Output sound = Mixer::Output::Silent;
};

/// The engine: it owns the parts that the game reaches through their static functions, and steps them. It
/// needs no window; a host that has one draws between the steps.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});

    /// Advances the game by `Time::kDelta`. It does nothing while paused, or after quitting.
    void Step();

    /// Sends the application to the background, or brings it back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    /// Runs the quit hooks, once, and gives the requests under way a moment to finish.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    WebClient& Web() { return web; }

private:
    Application application;
    AndroidBridge android;
    Purchasing purchasing;
    RewardedVideo rewardedVideo;
    Time time;
    Prefs prefs;
    WebClient web;
    Audio audio;
    Resources resources;
    Input input;
    Physics physics;
    DebugLines debugLines;
    Tween tween;
    Scenes scenes;
    Pointer pointer;
    World world;  // Last, so that the objects go while everything they use is still there.
    bool paused = false;
    bool hasQuit = false;
};

}  // namespace engine

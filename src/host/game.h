#pragma once

#include "engine/runtime.h"
#include "host/data_folder.h"
#include "host/options.h"
#include "host/plugin/plugin.h"
#include "host/settings.h"

namespace host {

/// The whole game on its data folder, ready for its first step, and without a window.
class Game {
public:
    /// `runtimeOptions` chooses the clock, the seed and the sound. Throws, with one line for the player, when
    /// an option, a setting or a file is bad.
    Game(const Options& options, engine::RuntimeOptions runtimeOptions);

    engine::Runtime& Runtime() { return runtime; }
    NotificationSchedule& Notifications() { return plugin.Notifications(); }

    /// What closing the window does: the game pauses, which saves and reports, and then quits.
    void Close();

private:
    engine::RuntimeOptions Complete(engine::RuntimeOptions runtimeOptions) const;

    Settings settings;
    DataFolder folder;
    Plugin plugin;
    engine::Runtime runtime;
};

}  // namespace host

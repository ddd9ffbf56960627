#pragma once

#include <optional>

#include "engine/runtime.h"
#include "engine/storage/file_store.h"
#include "host/data_folder.h"
#include "host/options.h"
#include "host/plugin/plugin.h"
#include "host/settings.h"
#include "host/store/stand_in_store.h"
#include "host/video/stand_in_video.h"
#include "server/server.h"

namespace host {

/// The whole game on its data folder, ready for its first step, and without a window.
class Game {
public:
    /// `runtimeOptions` chooses the clock, the seed and the sound. Throws, with one line for the player, when
    /// an option, a setting or a file is bad.
    Game(const Options& options, engine::RuntimeOptions runtimeOptions);

    engine::Runtime& Runtime() { return runtime; }
    NotificationSchedule& Notifications() { return plugin.Notifications(); }

    /// The built-in server. Throws when the settings name all four servers, as none runs then.
    server::Server& StandIn() { return standIn.value(); }

    /// What closing the window does: the game pauses, which saves and reports, and then quits.
    void Close();

private:
    engine::RuntimeOptions Complete(engine::RuntimeOptions runtimeOptions) const;
    void ChooseServers();

    Settings settings;
    DataFolder folder;
    engine::FileStore objects;
    Plugin plugin;
    StandInStore store;
    StandInVideo video;
    std::optional<server::Server> standIn;  // Outlives the runtime, whose last requests it answers.
    engine::Runtime runtime;
};

}  // namespace host

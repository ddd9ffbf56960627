/*
 * Brings the game up in a fixed order: settings, locked data folder, runtime, servers, save file,
 * services and then scenes. The steps share GameSettings::Current(), which ChooseServers fills
 * first and later steps read or add to. A server without an address gets that of one built-in
 * server.
 */
#include "host/game.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/basic/debug.h"
#include "host/environment.h"
#include "host/save_file.h"
#include "scenes/debug_overlay.h"
#include "scenes/scenes.h"

namespace host {

// Members are built in the order of their declaration, so Complete, which runs before the
// constructor's body, can already ask the folder for its paths.
Game::Game(const Options& options, engine::RuntimeOptions runtimeOptions)
    : settings(Settings::Load(options.configFile)),
      folder(options.dataDir),
      objects(folder.ObjectsFile()),
      store(folder.StoreFile()),
      runtime(Complete(std::move(runtimeOptions))) {
    ChooseServers();
    // Needs the server name that ChooseServers has just set.
    PrepareSaveFile(folder.SaveFile(), GameSettings::Current().gameServerName);
    plugin.Install(settings.country);
    engine::Purchasing::SetStore(store);
    engine::RewardedVideo::SetService(video);
    // Set only after ChooseServers, whose assignment replaces the shared settings as a whole.
    GameSettings::Current().saveFile = folder.SaveFile();
    scenes::RegisterAll();
    const std::string scene = options.scene.empty() ? scenes::kFirstScene : options.scene;
    if (!engine::Scenes::Has(scene)) {
        throw std::runtime_error(fmt::format("--scene: there is no \"{}\"; the scenes are {}", scene,
                                             fmt::join(engine::Scenes::Names(), ", ")));
    }
    if (Debug::isDebugBuild && settings.debugOverlay)
        engine::World::Current().Build(scenes::BuildDebugOverlay);
    engine::World::Current().Build(scenes::BuildResidents);
    engine::Scenes::Load(scene);
    engine::Scenes::Current().ActivateWaiting();
}

void Game::Close() {
    runtime.SetPaused(true);
    runtime.Quit();
}

// This starts threads, so it must follow the runtime's construction, which changes the environment.
void Game::ChooseServers() {
    GameSettings& current = GameSettings::Current() = settings;
    // Taken before the loop below fills the empty address, or the name would be the built-in
    // server's URL.
    current.gameServerName = current.gameServer.empty() ? GameSettings::kBuiltInServer : current.gameServer;
    // Only as the game server does the stand-in keep the file as its own, for only the game server's presents
    // are kept under its name.
    const server::Keeper keeper = current.gameServer.empty() ? server::Keeper::BuiltIn : server::Keeper::None;
    for (std::string* address :
         {&current.gameServer, &current.purchaseServer, &current.analyticsServer, &current.promotionServer}) {
        if (!address->empty())
            continue;
        // Started at the first empty address and shared by the rest: if only the purchase server
        // is named, the other three get the same URL.
        if (!standIn) {
            standIn.emplace(server::Options{.database = folder.ServerFile(),
                                            .contentFile = settings.serverContent,
                                            .keeper = keeper,
                                            .now = engine::Time::SharedNow()});
        }
        *address = standIn->Url();
    }
}

engine::RuntimeOptions Game::Complete(engine::RuntimeOptions runtimeOptions) const {
    runtimeOptions.prefsFile = folder.PrefsFile();
    runtimeOptions.platform.deviceModel = Environment::Machine();
    runtimeOptions.platform.systemLanguage = Environment::Language();
    return runtimeOptions;
}

}  // namespace host

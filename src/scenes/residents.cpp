/*
 * Creates the long-lived objects: the Android bridge, the JSON manager, the save data, the scene
 * loader, the main manager and the ads. BuildResidents fixes their order, and the helpers link
 * components by storing references in their fields.
 */
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "framework/basic/game_settings.h"
#include "framework/net/game_server.h"
#include "scenes/ads.h"
#include "scenes/android_bridge.h"
#include "scenes/information_dialog.h"
#include "scenes/kit/node.h"
#include "scenes/scenes.h"
#include "services/ads/video/admob_reward_manager.h"

namespace scenes {
namespace {

void AddSaveData() {
    engine::Object& object = engine::Object::Create("SaveData");
    auto& access = object.Add<ORMAccess>();
    // ORMAccess, the database manager and SaveData sit on one object and form a chain: SaveData
    // holds ORMAccess, which holds the database manager opened for the save file.
    access.dbManager = object.Add<DBManagerBasic>(GameSettings::Current().saveFile);
    object.Add<SaveData>().oRMAccess = access;
}

void AddMainManager() {
    engine::Object& object = engine::Object::Create("MainManager");
    object.Add<engine::AudioSource>("music").playback.loop = true;
    auto& manager = object.Add<MainManager>();
    manager.rewardManager = object.Add<AdmobRewardManager>();
    manager.rewardManager->adUnitId = GameSettings::Current().rewardAdUnitId;
    AddInformationDialog(manager);
}

void AddSceneLoader() {
    constexpr int kAboveEveryWindow = 900;
    const Node screen = Node::Screen("SceneLoader");
    screen.object().KeepAcrossScenes();  // Already now: a run may start in a scene other than the boot scene.
    auto& loader = screen.Add<SceneManager2>();
    loader.fadeTime = 0.25f;
    loader.fadeSprite =
        screen.AddPanel("Cover", kAboveEveryWindow).AddDimmer("Fade").object().Get<engine::Sprite>();
    // The cover starts opaque, so what lies behind it stays hidden until its alpha is lowered.
    loader.fadeSprite->SetAlpha(1);
}

}  // namespace

void BuildResidents() {
    AddAndroidBridge();  // First: the record asks it for the device's country.
    engine::Object::Create("JsonManager").Add<JsonManager>();
    AddSaveData();
    AddSceneLoader();
    AddMainManager();
    AddAdResidents();
}

}  // namespace scenes

#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "framework/basic/game_settings.h"
#include "framework/net/game_server.h"
#include "scenes/android_bridge.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

void AddSaveData() {
    engine::Object& object = engine::Object::Create("SaveData");
    auto& access = object.Add<ORMAccess>();
    access.dbManager = object.Add<DBManagerBasic>(GameSettings::Current().saveFile);
    object.Add<SaveData>().oRMAccess = access;
}

void AddMainManager() {
    engine::Object& object = engine::Object::Create("MainManager");
    object.Add<engine::AudioSource>("music").playback.loop = true;
    object.Add<MainManager>();
}

}  // namespace

void BuildResidents() {
    AddAndroidBridge();  // First: the record asks it for the device's country.
    engine::Object::Create("JsonManager").Add<JsonManager>();
    AddSaveData();
    AddMainManager();
}

}  // namespace scenes

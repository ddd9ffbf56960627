/*
 * Prepares the way from the mode choice to the map or the endless run. `Start` counts the cleared
 * stages to name the map scene that the stage button loads, while the two receivers set the stage
 * numbers in static state, which the next scene can read.
 */
#include "screens/mode_select/mode_select_manager.h"

#include "core/dialog/touch_message.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/scene/wiring.h"

void ModeSelectManager::Receivers(engine::ReceiverTable<ModeSelectManager>& on) {
    on("SetStageSelect", &ModeSelectManager::SetStageSelect);
    on("SetEndless", &ModeSelectManager::SetEndless);
}

void ModeSelectManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(stageButton);
}

void ModeSelectManager::OnCreate() {
    MainManager::AllSpriteTranslationJapanese();
}

void ModeSelectManager::Start() {
    const int cleared = static_cast<int>(SaveData::instance->data.stageStars.size());
    // Taken once, when the screen starts; the button holds on to this name afterwards.
    stageButton->nextSceneName = WorldManager::GetMapSceneName(cleared);
    WorldManager::InitDebugDevice();
}

void ModeSelectManager::SetStageSelect() {
    WorldManager::SetStageSelect();
}

void ModeSelectManager::SetEndless() {
    StageData::stageNumber = -1;
}

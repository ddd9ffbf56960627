/*
 * Answers the title screen's messages: one opens the settings window, one clears the flag that
 * leads the ranking to the stage map, and one quits through MainManager. Its start also resets the
 * stage number, which is static and so outlives the screen that set it.
 */
#include "screens/title/title_manager.h"

#include "core/dialog/message_window.h"
#include "core/main_manager.h"
#include "core/settings/setting.h"
#include "core/world/stage_data.h"
#include "engine/scene/wiring.h"

void TitleManager::Receivers(engine::ReceiverTable<TitleManager>& on) {
    on("OpenSetting", &TitleManager::OpenSetting);
    on("SetRankingToTitle", &TitleManager::SetRankingToTitle);
    on("Positive", &TitleManager::Positive);
}

void TitleManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(setting);
}

void TitleManager::Start() {
    // With no stage chosen, the next endless run counts from 1 again.
    StageData::stageNumber = -1;
    MainManager::AllSpriteTranslationJapanese();
}

void TitleManager::OpenSetting() {
    setting->window->Open();
}

void TitleManager::SetRankingToTitle() {
    MainManager::instance->stageSelectToRankingFlag = false;
}

void TitleManager::Positive() {
    MainManager::instance->ApplicationQuit();
}

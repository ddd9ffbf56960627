/*
 * Runs the timed play, and stores and saves the score once, when the result window shows.
 */
#include "play/time_attack/endless_mode_manager.h"

#include "core/save/save_data.h"

void EndlessModeManager::Update() {
    TimeAttackManager::Update();
    if (sendScoreFlag || !resultWindow->IsShown())
        return;
    sendScoreFlag = true;
    InsertLocalScore();
    SaveData::instance->Save();
}

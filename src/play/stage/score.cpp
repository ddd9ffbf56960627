/*
 * Adds points to the scene's score and the running total, and moves the shown number half of the
 * remaining gap at each update.
 */
#include "play/stage/score.h"

#include "core/save/save_data.h"
#include "core/world/stage_data.h"
#include "engine/scene/wiring.h"
#include "play/stage/stage_mode_manager.h"

void Score::Describe(engine::Wiring& wiring) const {
    wiring.Needs(numberLabel);
}

void Score::Add(int points) {
    SaveData::AddTo(currentValue, points);
    SaveData::AddTo(currentValueTotal, points);
}

void Score::Start() {
    if (StageData::stageNumber == 1)
        currentValueTotal = 0;
    if (stageModeManager && stageModeManager->endlessFlag)
        currentValue = currentValueTotal;
}

void Score::Update() {
    workValue += (currentValue - workValue) / 2;
    // Halving never quite arrives: towards 100 it shows 50, 75, 87, 93, 96, 98, then jumps.
    if (workValue >= currentValue - 1)
        workValue = currentValue;
    numberLabel->SetText(std::to_string(static_cast<int>(workValue)));
}

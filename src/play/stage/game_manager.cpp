/*
 * Connects a bubble field to the scene's score and windows. `Init` runs on enabling and on start,
 * so each of its parts has to bear repetition. The field then calls back for every addition, and
 * the points are read from its `addScoreValue`.
 */
#include "play/stage/game_manager.h"

#include <algorithm>

#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/device/calendar.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"

void GameManager::Receivers(engine::ReceiverTable<GameManager>& on) {
    on("Stop", &GameManager::Stop);
    on("StopFinish", &GameManager::StopFinish);
    on("BuyStop", &GameManager::BuyStop);
}

void GameManager::Describe(engine::Wiring& wiring) const {
    PlayManager::Describe(wiring);
    wiring.Needs(bubbleManager);
}

void GameManager::Init() {
    InitBubbleManager();
    InitWindow();
    InitBubbleReleaseBonus();
}

void GameManager::InitBubbleReleaseBonus() {
    auto& handlers = bubbleManager->bubbleReleaseFuncs;
    // Removes this object's earlier handler first; with two of them, every burst would score
    // twice.
    std::erase_if(handlers,
                  [this](const BubbleManager::ScoreHandler& handler) { return handler.owner == this; });
    handlers.push_back({this, engine::Bind(this, &GameManager::BubbleReleaseBonus)});
}

void GameManager::BuyStop() {
    StopFinish();
    bubbleManager->continueFlag = true;
}

void GameManager::InsertLocalScore() const {
    SaveData::Data& data = SaveData::instance->data;
    const RankRow row{.point = score->currentValue,
                      .userName = data.userName,
                      .countryCode = Global::country,
                      .insertTime = engine::Calendar::Format(engine::Calendar::Now())};
    // Relies on a list that runs from high to low. A 70 goes into 90, 70, 50 just before the 50,
    // and a score with none below it goes to the end.
    const auto worse = std::ranges::find_if(data.localScoreList,
                                            [&](const RankRow& other) { return other.point < row.point; });
    data.localScoreList.insert(worse, row);
}

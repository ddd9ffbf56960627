#include "play/stage/game_manager.h"

#include <algorithm>

#include "core/global.h"
#include "core/sound.h"
#include "engine/device/calendar.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"

void GameManager::Receivers(engine::ReceiverTable<GameManager>& on) {
    on("Stop", &GameManager::Stop);
    on("StopFinish", &GameManager::StopFinish);
    on("BuyStop", &GameManager::BuyStop);
}

void GameManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(bubbleManager, score, menuWindow, resultWindow, clearLogo, gameOverLogo, clearSound,
                 gameOverSound);
}

void GameManager::Init() {
    InitBubbleManager();
    InitWindow();
    InitBubbleReleaseBonus();
}

void GameManager::InitWindow() {
    resultWindow->InitOpenAnimation();
    menuWindow->Init();
    for (const engine::Ref<engine::Sprite>& logo : {resultWindow->resultLogo, clearLogo, gameOverLogo}) {
        logo->object().SetActive(true);
        logo->SetAlpha(0);
    }
}

void GameManager::InitBubbleReleaseBonus() {
    auto& handlers = bubbleManager->bubbleReleaseFuncs;
    std::erase_if(handlers,
                  [this](const BubbleManager::ScoreHandler& handler) { return handler.owner == this; });
    handlers.push_back({this, engine::Bind(this, &GameManager::BubbleReleaseBonus)});
}

void GameManager::BuyStop() {
    StopFinish();
    bubbleManager->continueFlag = true;
}

void GameManager::OpenResult(Outcome outcome) {
    if (resultWindow->IsShown())
        return;
    const bool cleared = outcome == Outcome::Clear;
    resultWindow->resultLogo = cleared ? clearLogo : gameOverLogo;
    resultWindow->object().SetActive(true);
    resultWindow->Open();
    PlayUnlessMuted(cleared ? *clearSound : *gameOverSound);
}

void GameManager::InsertLocalScore() const {
    SaveData::Data& data = SaveData::instance->data;
    const RankRow row{.point = score->currentValue,
                      .userName = data.userName,
                      .countryCode = Global::country,
                      .insertTime = engine::Calendar::Format(engine::Calendar::Now())};
    const auto worse = std::ranges::find_if(data.localScoreList,
                                            [&](const RankRow& other) { return other.point < row.point; });
    data.localScoreList.insert(worse, row);
}

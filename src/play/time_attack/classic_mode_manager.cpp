#include "play/time_attack/classic_mode_manager.h"

#include <algorithm>

#include "core/sound.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace {

using engine::Tween;

// Beyond the listed levels, each takes a little more than the one before.
constexpr int kLateLevelScore = 10000;
constexpr int kLateLevelGrowth = 1000;

}  // namespace

void ClassicModeManager::Receivers(engine::ReceiverTable<ClassicModeManager>& on) {
    on.Inherit<GameManager>();
    on("LevelUp_flow2", &ClassicModeManager::LevelUp_flow2);
    on("LevelUp_flow3", &ClassicModeManager::LevelUp_flow3);
}

void ClassicModeManager::Describe(engine::Wiring& wiring) const {
    TimeAttackManager::Describe(wiring);
    wiring.Needs(levelLabel, ClearLogo);
}

void ClassicModeManager::Start() {
    Init();
    nextScore = LevelScore();
    levelLabel->SetText(std::to_string(level));
}

void ClassicModeManager::Update() {
    TimeAttackManager::Update();

    // Points that come as the time runs out must not start the play again behind the result.
    if (score->currentValue >= nextScore && !resultWindow->IsShown())
        LevelUp();
}

int ClassicModeManager::LevelScore() const {
    const int beyond = level - static_cast<int>(levelUpScore.size());
    return beyond > 0 ? kLateLevelScore + beyond * kLateLevelGrowth
                      : levelUpScore[static_cast<size_t>(level - 1)];
}

// It runs in every step until the level has risen. A slide that is asked for again just goes on.
void ClassicModeManager::LevelUp() {
    if (!bubbleManager->stopFlag)
        PlayUnlessMuted(*clearSound);
    Halt();
    Tween::MoveTo(bubbleManager->object(), {.y = -kSlide},
                  {.time = 3, .onComplete = {object(), "LevelUp_flow2"}});
    Tween::MoveTo(*ClearLogo, {.y = 0}, {.time = 1});
}

void ClassicModeManager::LevelUp_flow2() {
    bubbleManager->Init();
    levelLabel->SetText(std::to_string(++level));
    nextScore += LevelScore();
    timeGauge->speed = std::min(timeGauge->speed + levelUpAddTimerSpeed, maxTimerSpeed);
    timeGauge->AddTime(timeGauge->maxTime);

    Tween::MoveTo(bubbleManager->object(), {.y = 0}, {.time = 2, .onComplete = {object(), "LevelUp_flow3"}});
    Tween::MoveTo(*ClearLogo, {.y = kSlide}, {.time = 1.5f});
}

void ClassicModeManager::LevelUp_flow3() {
    timeGauge->stop = true;
    StopFinish();
}

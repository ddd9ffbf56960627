#include "play/time_attack/time_attack_manager.h"

#include "engine/device/input.h"
#include "engine/scene/wiring.h"

void TimeAttackManager::Describe(engine::Wiring& wiring) const {
    GameManager::Describe(wiring);
    wiring.Needs(timeGauge);
}

void TimeAttackManager::Stop() {
    paused = true;
    Halt();
}

void TimeAttackManager::BuyStop() {
    paused = false;
    GameManager::BuyStop();
}

void TimeAttackManager::Update() {
    // Again and again, because a level-up that ends behind the menu lets the field go.
    if (paused)
        return Halt();

    if (!bubbleManager->stopFlag && engine::Input::TouchEnded())
        timeGauge->stop = false;
    if (timeGauge->restTime <= 0) {
        OpenResult(Outcome::GameOver);
        Halt();
    }
}

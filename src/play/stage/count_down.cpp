/*
 * Counts digits down by draining a ring, and tells its receivers when 0 comes up. The ring's fill
 * is also the timer: it loses the step's time, and a new digit starts when it is empty.
 */
#include "play/stage/count_down.h"

#include "engine/device/time.h"
#include "engine/scene/wiring.h"

void CountDown::Receivers(engine::ReceiverTable<CountDown>& on) {
    on("Init", &CountDown::Init);
    on("End", &CountDown::End);
    on("CountDownStop", &CountDown::CountDownStop);
}

void CountDown::Describe(engine::Wiring& wiring) const {
    wiring.Needs(backSprite, numberSprite);
    for (const SendObject& entry : sendObjects)
        wiring.Sends(entry.sendObject, entry.methodName);
}

void CountDown::Init() {
    object().SetActive(true);
    numberCurrent = numberStart;
    backSprite->fillAmount = 1;  // Each digit is shown for a whole second, the first one too.
    ShowNumber();
}

void CountDown::Update() {
    // Holding the count only skips the drain, so it resumes with the same part of the second left.
    if (countDownFlag && !(frontObject && frontObject->IsActive()))
        backSprite->fillAmount -= engine::Time::kDelta;
    if (backSprite->fillAmount > 0)
        return;

    backSprite->fillAmount = 1;
    --numberCurrent;
    ShowNumber();
    // From 3 this is reached after three seconds, as 0 appears. The count goes on below 0, so the
    // receivers are told once for each `Init`.
    if (numberCurrent == 0) {
        for (const SendObject& entry : sendObjects)
            entry.Send();
    }
}

void CountDown::ShowNumber() {
    numberSprite->SetName(numberCurrent < 0 ? "" : "num_" + std::to_string(numberCurrent));
}

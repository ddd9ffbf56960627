#pragma once

#include "play/stage/game_manager.h"
#include "play/stage/time_gauge.h"

/// Runs the field against a clock. Nothing but the clock ends the play, however low the bubbles hang.
class TimeAttackManager : public GameManager {
public:
    engine::Ref<TimeGauge> timeGauge;

    /// The pause menu halts the clock too, which then waits for the next shot.
    void Stop() override;
    void BuyStop() override;

    void Describe(engine::Wiring& wiring) const override;

protected:
    void Update() override;

    /// Holds the field and the clock.
    void Halt() { bubbleManager->stopFlag = timeGauge->stop = true; }

private:
    bool paused = false;
};

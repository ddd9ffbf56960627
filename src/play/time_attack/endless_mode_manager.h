#pragma once

#include "play/time_attack/time_attack_manager.h"

/// One timed run, whose score joins the local scores.
class EndlessModeManager : public TimeAttackManager {
private:
    void Update() override;

    bool sendScoreFlag = false;  ///< The score has been stored.
};

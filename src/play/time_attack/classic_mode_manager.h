#pragma once

#include <vector>

#include "play/time_attack/time_attack_manager.h"

/// A time attack in levels. Each one that the score reaches refills the clock, and makes it run faster.
class ClassicModeManager : public TimeAttackManager {
public:
    /// How far the field and the logo go to be out of sight.
    static constexpr float kSlide = 800;

    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Object> ClearLogo;  ///< Announces a level-up. It waits above the screen.
    std::vector<int> levelUpScore;          ///< The points that each of the first levels takes.
    float levelUpAddTimerSpeed = 0;
    float maxTimerSpeed = 0;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<ClassicModeManager>& on);

private:
    void Start() override;
    void Update() override;

    /// The points that the current level takes.
    int LevelScore() const;

    // The field slides away, the level rises while it is out of sight, and it comes back.
    void LevelUp();
    void LevelUp_flow2();
    void LevelUp_flow3();

    int level = 1;
    int nextScore = 0;
};

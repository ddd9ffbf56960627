#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

/// One stage's button on the map. Its object's name is the stage's number.
class StageIcon : public engine::Component {
public:
    engine::Ref<engine::Sprite> num1, num2, num3, num4;  ///< The digits, from the ones up.
    engine::Ref<engine::Sprite> sprite;                  ///< The frame.
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> lockObject;  ///< Shown once the stage is cleared.
    engine::Ref<engine::Sprite> star1, star2, star3;

    int stageIndex = 0;  ///< From 1.
    bool clearFlag = false;

    bool unlockFlag() const { return unlocked; }
    int starTotal() const { return stars; }

    /// Dresses a fresh copy of the template as its stage in the current mode.
    void Init();

    /// Makes its stage the current one, and opens the ready window.
    void LoadStage();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<StageIcon>& on) { on("LoadStage", &StageIcon::LoadStage); }

private:
    void ShowNumber();
    void ShowFrame();
    void InitLock();
    void ShowStars();

    bool unlocked = false;
    int stars = 0;
};

#pragma once

#include "engine/scene/object.h"

class TouchMessage;

/// Runs the screen that chooses between the stage map and the endless run.
class ModeSelectManager : public engine::Component {
public:
    engine::Ref<TouchMessage> stageButton;  ///< Is told which stage map to load.

    /// Brings every mode's stage number back to where the player has got.
    void SetStageSelect();

    /// Makes the endless run start from its first stage.
    void SetEndless();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<ModeSelectManager>& on);

private:
    void OnCreate() override;
    void Start() override;
};

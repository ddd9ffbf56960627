#pragma once

#include "play/stage/stage_mode_manager.h"

/// Coaches the first two Normal stages: connecting bubbles, then swapping them. It never pauses the field. It
/// shows a message, and lifts the bubbles that it speaks of above that message's dimming.
class Tutorial : public engine::Component {
public:
    /// The dimming must lie between these two depths.
    static constexpr int kFieldDepth = 4;
    static constexpr int kLiftedDepth = 21;

    engine::Ref<StageModeManager> stageModeManager;
    engine::Ref<BubbleManager> bubbleManager;
    engine::Ref<MessageWindow> messageWindow;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Tutorial>& on);

private:
    void Start() override;
    void Update() override;

    void BeginStage001();
    void InitTutorial001();
    void ComboFinishStage001();
    void AwaitFirstBurst();
    void AwaitTouch();
    void FinishStage001();

    void BeginStage002();
    void InitTutorial002();
    void FinishStage002();

    void LiftAim(bool lifted) const;
    void LiftCells(const std::function<bool(const Bubble&)>& isLifted) const;

    void (Tutorial::*updateFunc)() = nullptr;
    int count = 0;  ///< The landings that have burst a group.
};

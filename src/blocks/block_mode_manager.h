#pragma once

#include "blocks/block_manager.h"
#include "play/stage/play_manager.h"

/// A game on the block board, against a clock that starts with the first swap. A layout with plates or clear
/// blocks is won when they are all gone; any other is played for the score.
class BlockModeManager : public PlayManager {
public:
    static constexpr int kBlockScore = 10;  ///< Times the combo.

    engine::Ref<BlockManager> blockManager;
    engine::Ref<engine::Label> goalLabel;    ///< The plates and clear blocks that are left.
    engine::Ref<engine::Object> goal;        ///< Shown when the layout has any.
    engine::Ref<engine::Label> comboLabel;   ///< Its object is shown afresh for each link of a cascade.
    engine::Ref<engine::Object> invitation;  ///< Shown until the first swap.
    engine::Ref<engine::AudioSource> swapSound;

    void Stop() override { blockManager->stopFlag = true; }
    void BuyStop() override { blockManager->InitStop(); }

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BlockModeManager>& on);

private:
    void Start() override;
    void Update() override;

    void Swapped();
    void Released();
    void Finish(Outcome outcome);
    int Remaining() const;

    bool started = false;
};

/*
 * Runs a timed game on top of the block board. `Start` hooks `Released` into the board's release
 * callbacks, the `Swapped` message starts the clock, and `Update` ends the game when the board is
 * calm and either the goal is met or the time is up.
 */
#include "blocks/block_mode_manager.h"

#include <fmt/core.h>

#include "core/language.h"
#include "core/sound.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"

void BlockModeManager::Receivers(engine::ReceiverTable<BlockModeManager>& on) {
    on("Stop", &BlockModeManager::Stop);
    on("BuyStop", &BlockModeManager::BuyStop);
    on("Swapped", &BlockModeManager::Swapped);
}

void BlockModeManager::Describe(engine::Wiring& wiring) const {
    PlayManager::Describe(wiring);
    wiring.Needs(blockManager, goalLabel, goal, comboLabel, invitation, swapSound);
}

void BlockModeManager::Start() {
    InitWindow();
    blockManager->blockReleaseFuncs.push_back(engine::Bind(this, &BlockModeManager::Released));
    blockManager->CreateBlocks();
    // Doubles as the record of whether this layout can be won: `Update` tests `goal->IsActive()`
    // before it looks at what remains.
    goal->SetActive(Remaining() > 0);
}

void BlockModeManager::Update() {
    TimeGauge& clock = *blockManager->timeGauge;
    clock.stop = !started || blockManager->stopFlag;
    goalLabel->SetText(std::to_string(Remaining()));

    // A cascade may run on past the last moment: it can still win, or bring more time.
    if (blockManager->stopFlag || !blockManager->IsCalm())
        return;
    // Tested before the clock, so clearing the last plate as the time runs out still wins.
    if (goal->IsActive() && Remaining() == 0)
        Finish(Outcome::Clear);
    else if (clock.restTime <= 0)
        Finish(Outcome::GameOver);
}

void BlockModeManager::Swapped() {
    started = true;
    invitation->SetActive(false);
    PlayUnlessMuted(*swapSound);
}

void BlockModeManager::Released() {
    const int combo = blockManager->comboCount;
    // Three blocks in the second link of a cascade score 10 * 3 * 2 = 60.
    score->Add(kBlockScore * blockManager->releaseTotal * combo);

    comboLabel->SetText(IsTextJapanese() ? fmt::format("{} れんさ！", combo)
                                         : fmt::format("{} Combo!", combo));
    comboLabel->object().SetActive(false);
    comboLabel->object().SetActive(combo > 1);
}

void BlockModeManager::Finish(Outcome outcome) {
    // Sets the board's `stopFlag`, which makes `Update` return early from then on, so the result
    // is not opened again each frame.
    Stop();
    blockManager->InitSwap();
    blockManager->InitHint();
    OpenResult(outcome);
}

int BlockModeManager::Remaining() const {
    const BlockManager& board = *blockManager;
    return board.plateTotal + board.clearBlockATotal + board.clearBlockBTotal + board.clearBlockCTotal;
}

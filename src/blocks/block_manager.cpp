/*
 * Drives the board's turn once per frame and looks after the hint. Update takes input, refills
 * holes, judges and completes releases, and then tests IsCalm, which rests on the counters that
 * the blocks raise and lower as they move. When the board comes to rest the cascade ends, and a
 * search either finds a swap to suggest or, if there is none, reshuffles the board.
 */
#include "blocks/block_manager.h"

#include <cmath>
#include <utility>

#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"

void BlockManager::Receivers(engine::ReceiverTable<BlockManager>& on) {
    on("AddTimeBlockBonus", &BlockManager::AddTimeBlockBonus);
}

void BlockManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(blockBase, eyeCamera, timeGauge, hintMark, fallFinishSound, releaseSound);
    DescribeAll(swapSuccessCallMethodList, wiring);
    DescribeAll(judgeTimingCallMethodList, wiring);
    DescribeAll(comboFinishCallMethodList, wiring);
}

void BlockManager::Update() {
    if (stopFlag || firstCreate)
        return;

    UpdateInput();
    // A burst belongs to its cell, so nothing is moved from under one.
    if (!releaseFlag && !FillVertically())
        FillDiagonally();
    UpdateJudge();
    UpdateRelease();
    EndCascade();
    UpdateHint();
}

Block* BlockManager::Find(int x, int y) const {
    return x >= 0 && x < blockTotalX && y >= 0 && y < blockTotalY ? &At(x, y) : nullptr;
}

// Returns references, so a caller's ++ changes the board's own counters. Any colour but 0 and 1
// uses the third pair.
BlockManager::ClearCount BlockManager::ClearCountOf(int color) {
    switch (color) {
        case 0:
            return {clearBlockATotal, clearBlockAExist};
        case 1:
            return {clearBlockBTotal, clearBlockBExist};
        default:
            return {clearBlockCTotal, clearBlockCExist};
    }
}

void BlockManager::EndCascade() {
    if (comboCount > 0 && IsCalm()) {
        // With the count back at zero the condition fails in the next frame, so the hooks are sent
        // once per cascade.
        InitCombo();
        SendAll(comboFinishCallMethodList);
    }
}

void BlockManager::UpdateHint() {
    if (!IsCalm()) {
        InitHint();
        cantSameCheckFlag = true;
        return;
    }
    // One search serves a whole calm spell; the flag is raised again as soon as something moves.
    if (std::exchange(cantSameCheckFlag, false))
        SearchHint();
    if (!hintBlockA)
        return;

    hintTimer += engine::Time::kDelta;
    if (hintTimer >= hintTime)
        ShowHint();
}

void BlockManager::SearchHint() {
    std::vector<std::pair<Block*, Block*>> swaps;
    // Looking only up and left meets each pair of neighbours once: 72 upright and 72 level pairs
    // on a 9 by 9 board.
    for (const auto& [stepX, stepY] : {std::pair{0, 1}, std::pair{1, 0}}) {
        for (const engine::Ref<Block>& block : blocks) {
            Block* other = Find(block->indexX - stepX, block->indexY - stepY);
            if (other && SwapSuccess(*block, *other))
                swaps.emplace_back(block.Get(), other);
        }
    }

    if (!swaps.empty()) {
        std::tie(hintBlockA, hintBlockB) = engine::Random().Pick(swaps);
        return;
    }
    for (const engine::Ref<Block>& block : blocks)
        block->PlayColorBurst();
    // The cells exist by now, so this redraws colours and leaves types and plates as they are.
    CreateBlocks();
}

void BlockManager::ShowHint() {
    if (!hintMark->object().IsActive()) {
        const engine::Vec3 middle =
            (hintBlockA->transform().Position() + hintBlockB->transform().Position()) / 2.0f;
        hintMark->transform().SetPosition(middle - engine::Vec3(0, 0, 10));
        hintMark->transform().SetAngles({0, 0, hintBlockA->indexY == hintBlockB->indexY ? 90 : 0});
        hintMark->object().SetActive(true);
    }
    hintBlockA->SetSpriteScale(Pulse());
    hintBlockB->SetSpriteScale(Pulse());
    hintMark->color = {1, 1, 1, 0.5f + 0.5f * std::sin(catchCurve)};
}

float BlockManager::Pulse() const {
    // The sine runs from -1 to 1, so the scale runs from 0.75 to 1.25. UpdateInput advances the
    // phase.
    return 1 + 0.25f * std::sin(catchCurve);
}

void BlockManager::InitHint() {
    if (hintBlockA) {
        hintBlockA->SetSpriteScale(1);
        hintBlockB->SetSpriteScale(1);
    }
    hintBlockA = hintBlockB = nullptr;
    hintMark->object().SetActive(false);
    hintTimer = 0;
}

void BlockManager::InitSwap() {
    // A drag pulses only the caught block, so only its scale needs restoring.
    if (catchBlock)
        catchBlock->SetSpriteScale(1);
    catchBlock = swapBlock = nullptr;
}

void BlockManager::InitJudge() {
    judgeFlag = false;
    fallTotal = 0;
}

void BlockManager::InitBlockRelease() {
    releaseFlag = false;
    releaseFinish = releaseTotal = 0;
}

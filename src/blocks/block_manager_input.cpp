/*
 * Turns touches into swaps. A block can be dragged towards a neighbour, or tapped and followed by
 * a tap on one; either way catchBlock and swapBlock name the pair and SwapJudge decides what
 * becomes of it. SwapSuccess tries the exchange on the real blocks and undoes it, BlockSwap then
 * makes it last, and StartSwap sets both pictures moving. A pair chosen while blocks burst is kept
 * and tried again each frame.
 */
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "blocks/block_manager.h"
#include "engine/device/input.h"

namespace {

using engine::Vec2;

constexpr float kPulseStep = 0.1f;

// A bursting block can still have the status Wait, so the flag has to be tested as well.
bool IsFree(const Block& block) {
    return block.IsAtRest() && !block.releaseFlag;
}

bool AreNeighbours(const Block& a, const Block& b) {
    return std::abs(a.indexX - b.indexX) + std::abs(a.indexY - b.indexY) == 1;
}

bool AlwaysSwapsWith(const Block& block, const Block& partner) {
    return std::ranges::count(block.attribute().swapPossibleTypeList, partner.type) > 0;
}

/// Exchanges what the rules look at, and leaves the pictures as they are.
void ExchangeContents(Block& a, Block& b) {
    // Plate layers are not exchanged, as they belong to the cell. Running this twice restores both
    // blocks, which SwapSuccess relies on.
    std::swap(a.blockColor, b.blockColor);
    std::swap(a.status, b.status);
    std::swap(a.releaseFlag, b.releaseFlag);
    std::swap(a.changeType, b.changeType);
    std::swap(a.type, b.type);
}

}  // namespace

void BlockManager::UpdateInput() {
    const std::optional<engine::Touch>& touch = engine::Input::CurrentTouch();
    if (engine::Input::TouchBegan())
        Catch(touch->position);

    catchCurve += kPulseStep;
    if (catchCurve > std::numbers::pi_v<float>)
        catchCurve -= 2 * std::numbers::pi_v<float>;

    if (!catchBlock)
        return;
    catchBlock->SetSpriteScale(Pulse());
    // Once the partner is known the pointer no longer matters, so the swap can go ahead after the
    // touch has ended.
    if (swapBlock || (touch && touch->IsHeld()))
        SwapJudge(touch ? touch->position : catchPos);
}

void BlockManager::Catch(Vec2 pointer) {
    // Some cell is always the nearest, even for a touch outside the board, hence the test of
    // distance below.
    Block& candidate = Nearest(pointer);

    // A touch that takes hold of nothing lets go, or it would be read as a drag of the old catch.
    if (!candidate.attribute().swapPossible || ScreenDistance(candidate, pointer) > blockOffsetX) {
        InitSwap();
    } else if (catchBlock && AreNeighbours(*catchBlock, candidate)) {
        swapBlock = candidate;
    } else {
        InitSwap();
        catchPos = pointer;
        if (IsFree(candidate))
            catchBlock = candidate;
    }
}

void BlockManager::SwapJudge(Vec2 pointer) {
    if (!swapBlock) {
        if (&Nearest(pointer) == catchBlock.Get())
            return;
        const Vec2 drag = pointer - catchPos;
        const int x = catchBlock->indexX;
        const int y = catchBlock->indexY;
        // The longer side of the drag decides, and a tie goes to the column. A drag of (-12, 5)
        // picks x - 1, and one of (3, 8) picks y - 1, because rows count downwards.
        swapBlock = std::abs(drag.x) > std::abs(drag.y) ? Find(drag.x < 0 ? x - 1 : x + 1, y)
                                                        : Find(x, drag.y > 0 ? y - 1 : y + 1);
        if (!swapBlock)
            return EndDrag();
    }
    if (releaseFlag)
        return;

    if (IsFree(*catchBlock) && IsFree(*swapBlock)) {
        if (!swapBlock->attribute().swapPossible)
            return;
        const bool success = SwapSuccess(*catchBlock, *swapBlock);
        if (success) {
            // SwapStart expects the contents to be in their new cells already, so the exchange
            // comes before it.
            BlockSwap(*catchBlock, *swapBlock);
            SendAll(swapSuccessCallMethodList);
        }
        StartSwap(*catchBlock, *swapBlock, success, engine::Ease::InOutCubic);
    }
    EndDrag();
}

void BlockManager::StartSwap(Block& blockA, Block& blockB, bool success, engine::Ease ease) {
    blockA.SwapStart(blockB, success, ease);
    blockB.SwapStart(blockA, success, ease);
    fallWaitTime = 0;  // The watchdog is for a board that is stuck, not for one that is busy.
}

void BlockManager::EndDrag() {
    catchBlockPrev = catchBlock;
    swapBlockPrev = swapBlock;
    InitSwap();
}

Block& BlockManager::Nearest(Vec2 pointer) const {
    Block* nearest = &At(0, 0);
    for (int x = 0; x < blockTotalX; ++x) {
        for (int y = 0; y < blockTotalY; ++y) {
            if (ScreenDistance(At(x, y), pointer) < ScreenDistance(*nearest, pointer))
                nearest = &At(x, y);
        }
    }
    return *nearest;
}

float BlockManager::ScreenDistance(const Block& block, Vec2 pointer) const {
    return glm::distance(eyeCamera->CurrentView().ToScreen(block.transform().WorldPosition()), pointer);
}

bool BlockManager::SwapSuccess(Block& blockA, Block& blockB) const {
    if (!blockA.attribute().swapPossible || !blockB.attribute().swapPossible)
        return false;
    if (AlwaysSwapsWith(blockA, blockB) || AlwaysSwapsWith(blockB, blockA))
        return true;

    // The trial is made on the blocks themselves, so the second exchange must run whatever the
    // checks say, or the board would stay changed.
    ExchangeContents(blockA, blockB);
    const bool makesRun = SameCheck(blockA) || SameCheck(blockB);
    ExchangeContents(blockA, blockB);
    return makesRun;
}

bool BlockManager::SameCheck(const Block& center) const {
    const auto hasRun = [&](int stepX, int stepY) {
        int same = 0;
        // The scan covers as many cells on either side as a run needs, and a gap or the edge sets
        // the count back to 0. With a run of 5 and equal cells from -2 to 2, the count reaches 5
        // at reach 2 and the scan stops.
        for (int reach = -blockReleaseCount; reach <= blockReleaseCount && same < blockReleaseCount;
             ++reach) {
            const Block* block = Find(center.indexX + reach * stepX, center.indexY + reach * stepY);
            const bool counts = block && block->blockColor == center.blockColor && IsFree(*block) &&
                                block->attribute().sameCheckFlag;
            same = counts ? same + 1 : 0;
        }
        return same >= blockReleaseCount;
    };
    return hasRun(1, 0) || hasRun(0, 1);
}

void BlockManager::BlockSwap(Block& blockA, Block& blockB) {
    ExchangeContents(blockA, blockB);

    const Vec2 offset = blockA.blockPos();
    blockA.SetBlockPos(blockB.blockPos());
    blockB.SetBlockPos(offset);

    const engine::Vec3 scale = blockA.transform().Scale();
    blockA.transform().SetScale(blockB.transform().Scale());
    blockB.transform().SetScale(scale);

    // Giving each block its own type again refreshes its picture, glow and marker, which the
    // exchange of plain values left behind.
    blockA.SetType(blockA.type);
    blockB.SetType(blockB.type);
}

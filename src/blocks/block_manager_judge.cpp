/*
 * Decides which blocks burst once the board has settled. While `judgeFlag` is set, `UpdateJudge`
 * waits for falls and swaps to end, then `Judge` sets off the fused blocks, scans rows, scans
 * columns and releases what the rows only marked. `JudgeLine` counts runs of one colour and passes
 * them on, and `ReleaseRun` asks `SpecialFor` whether a block of a long enough run turns into a
 * special instead of bursting.
 */
#include <utility>

#include "blocks/block_manager.h"
#include "engine/device/time.h"
#include "framework/basic/debug.h"

namespace {

constexpr float kLongestFall = 7;

}  // namespace

void BlockManager::UpdateJudge() {
    if (!judgeFlag)
        return;

    if (fallTotal == 0 && swapTotal == 0) {
        fallWaitTime = 0;
        Judge();
        SendAll(judgeTimingCallMethodList);
        return;
    }
    fallWaitTime += engine::Time::kDelta;
    // A count that failed to return to zero would hold up the judge for good. Past the limit both
    // counts are cleared, so the next call judges and resets the timer.
    if (fallWaitTime > kLongestFall) {
        Debug::LogError("fallWaitTime > 7");
        fallTotal = swapTotal = 0;
    }
}

void BlockManager::Judge() {
    for (const engine::Ref<Block>& block : blocks) {
        if (block->attribute().autoRelease)
            block->ReleaseTweenStart();
    }

    // The blocks of a row run are only marked at first, so that a column run can make a bomb of one.
    for (int y = 0; y < blockTotalY; ++y)
        JudgeLine(Axis::Row, y);
    for (int x = 0; x < blockTotalX; ++x)
        JudgeLine(Axis::Column, x);
    for (const engine::Ref<Block>& block : blocks) {
        // Clearing the mark as it is read keeps the next judge from taking it for a row run of its
        // own.
        if (std::exchange(block->xReleaseFlag, false))
            block->ReleaseTweenStart();
    }
    judgeFlag = false;
}

void BlockManager::JudgeLine(Axis axis, int line) {
    const bool isRow = axis == Axis::Row;
    int color = 0;
    int same = 0;

    // One step past the edge ends the last run.
    for (int along = 0; along <= (isRow ? blockTotalX : blockTotalY); ++along) {
        const Block* block = isRow ? Find(along, line) : Find(line, along);
        const bool takesPart = block && block->attribute().sameCheckFlag;
        if (takesPart && block->IsAtRest() && (same == 0 || block->blockColor == color)) {
            ++same;
        } else {
            // `along` is one past the run here: colours 1 1 1 2 arrive with `along` 3 and `same`
            // 3, so the run's last block is at 2.
            isRow ? BlockReleaseStartX(along, line, same) : BlockReleaseStartY(line, along, same);
            same = takesPart ? 1 : 0;
        }
        if (block)
            color = block->blockColor;
    }
}

void BlockManager::BlockReleaseStartX(int x, int y, int same) {
    // A line that opens with a block outside runs comes here with `x` and `same` both 0. The first
    // test then keeps `At` from being asked for column -1, whatever `blockReleaseCount` is.
    if (same > 0 && same >= blockReleaseCount)
        ReleaseRun(Axis::Row, At(x - 1, y), same);
}

void BlockManager::BlockReleaseStartY(int x, int y, int same) {
    if (same > 0 && same >= blockReleaseCount)
        ReleaseRun(Axis::Column, At(x, y - 1), same);
}

void BlockManager::ReleaseRun(Axis axis, const Block& last, int length) {
    const bool isRow = axis == Axis::Row;
    bool madeSpecial = false;

    for (int back = 0; back < length; ++back) {
        Block& block = isRow ? At(last.indexX - back, last.indexY) : At(last.indexX, last.indexY - back);

        // The run's special goes where the player acted, or else to its left or upper end.
        const bool isPlace =
            &block == swapBlockPrev.Get() || &block == catchBlockPrev.Get() || back == length - 1;
        // After the first special the other places count as length 0, so a run is paid for its
        // length once. A crossing with a row can still earn one, as that test ignores the length.
        const int earned = isPlace && !madeSpecial ? length : 0;

        if (const std::optional<Type> special = SpecialFor(axis, earned, !isRow && block.xReleaseFlag)) {
            block.TypeChangeTweenStart(*special);
            madeSpecial = true;
        } else if (isRow) {
            block.xReleaseFlag = true;
        } else {
            block.ReleaseTweenStart();
        }
    }
}

std::optional<BlockType> BlockManager::SpecialFor(Axis axis, int length, bool meetsRow) const {
    // The order of `BlockType` is the priority. A row run of 5 meets the colour bomb's 5 before
    // the column blaster's 4, and a crossing meets the bomb before either blaster.
    for (size_t index = 0; index < blockAttributeList.size(); ++index) {
        const Block::Attribute& rules = blockAttributeList[index];
        const int needed = axis == Axis::Row ? rules.specialCreateSameX : rules.specialCreateSameY;
        if (needed <= length || (meetsRow && rules.specialCreateCross))
            return static_cast<Type>(index);
    }
    return std::nullopt;
}

/*
 * Turns finished bursts into new board contents and keeps holes filled. `UpdateRelease` waits
 * until the burst animations are counted as finished, then `ReleaseFinish` spreads the burst to
 * side blocks, refills each column from the bottom up and asks for another judge, which is how a
 * cascade goes on. `BlockReleaseAndCreate` does the work for one cell, and the fill methods reuse
 * it through `RefillIfSteady` for holes that are left over. The vertical and diagonal fills start
 * at most one move per call.
 */
#include <utility>

#include "blocks/block_manager.h"
#include "engine/device/random.h"
#include "engine/device/time.h"

namespace {

constexpr float kLongestRelease = 3;
constexpr int kClearColors = 3;

bool IsRestingHole(const Block* block) {
    return block && block->attribute().emptyFlag && block->IsAtRest();
}

/// Ends a block's release by giving it another type in the cell where it is.
void Become(Block& block, BlockType type) {
    block.releaseFlag = false;
    // A leftover `changeType` would win in `BlockReleaseAndCreate` and bring the old change back
    // at this cell's next release.
    block.changeType = BlockType::Normal;
    block.Straighten();
    block.SetType(type);
}

void MakeHole(Block& cell) {
    Become(cell, BlockType::Empty);
    cell.SetBlockPos({0, 0});
}

}  // namespace

void BlockManager::UpdateRelease() {
    if (swapTotal != 0 || releaseTotal <= 0)
        return;

    if (releaseFinish >= releaseTotal) {
        releaseWaitTime = 0;
        ++comboCount;
        ReleaseFinish();
        return;
    }
    releaseWaitTime += engine::Time::kDelta;
    // Animations that never report back are treated as finished, and the next call completes the
    // release.
    if (releaseWaitTime > kLongestRelease)
        releaseFinish = releaseTotal;
}

void BlockManager::ReleaseFinish() {
    for (const engine::Ref<Block>& block : blocks) {
        // `IsBesideBurst` ignores neighbours that are side blocks themselves, so the marks set in
        // this loop cannot spread from one obstacle to the next.
        if (block->attribute().sideReleaseFlag && IsBesideBurst(*block))
            block->releaseFlag = true;
    }
    for (const engine::Ref<Block>& block : blocks) {
        if (block->releaseFlag)
            block->PlayReleaseEffects();
        // Holes join only now: marked earlier, they would count as bursts for the side blocks.
        if (block->attribute().emptyFlag)
            block->releaseFlag = true;
    }

    for (int x = 0; x < blockTotalX; ++x) {
        for (int y = blockTotalY - 1; y >= 0; --y) {
            // What comes down into the cell may have burst as well.
            while (At(x, y).releaseFlag) {
                // Taken before the refill, which gives the cell another type; the hooks belong to
                // the type that burst.
                const Block::Attribute& released = At(x, y).attribute();
                BlockReleaseAndCreate(x, y);
                SendAll(released.releaseFinishMethodList);
            }
        }
    }

    // The callbacks come before `InitBlockRelease` because `BlockModeManager::Released` scores
    // from `releaseTotal` and `comboCount`.
    for (const auto& callback : blockReleaseFuncs)
        callback();
    if (!Block::muteFlag) {
        // The first link plays at 0.8, the second at 0.9, and from the sixth on the pitch stays at
        // 1.3.
        releaseSound->playback.pitch = std::min(0.7f + 0.1f * static_cast<float>(comboCount), 1.3f);
        releaseSound->PlayAfter(0.1f);
    }
    InitBlockRelease();
    judgeFlag = true;
}

bool BlockManager::IsBesideBurst(const Block& block) const {
    for (const auto& [stepX, stepY] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const Block* neighbour = Find(block.indexX + stepX, block.indexY + stepY);
        if (neighbour && neighbour->releaseFlag && !neighbour->attribute().sideReleaseFlag)
            return true;
    }
    return false;
}

void BlockManager::BlockReleaseAndCreate(int idxX, int idxY) {
    Block* vacancy = &At(idxX, idxY);
    // A pending change comes before the type's own `releaseChangeType`. Either one keeps the cell
    // occupied, so nothing falls into it.
    if (vacancy->changeType != Type::Normal)
        return Become(*vacancy, vacancy->changeType);
    if (const std::optional<Type> next = vacancy->attribute().releaseChangeType)
        return Become(*vacancy, *next);

    while (Block* above = NextAbove(*vacancy)) {
        // A fixed block or another hole cuts off the supply, so the cell stays a hole for the
        // later fills.
        if (!above->attribute().fallFlag)
            return MakeHole(*vacancy);
        BlockSwap(*vacancy, *above);
        // The distance is in rows: a block from row 2 that passes two wall cells into row 5 drops
        // 3 times `blockOffsetY`.
        vacancy->Drop(blockOffsetY * static_cast<float>(vacancy->indexY - above->indexY));
        vacancy = above;
    }
    // Nothing is left above, so the vacancy has reached the top of its supply and a new block
    // enters there.
    CreateBlock(*vacancy);
}

/// The cell from which this one is fed, past any that blocks fall through. Null at the top.
Block* BlockManager::NextAbove(const Block& cell) const {
    Block* above = Find(cell.indexX, cell.indexY - 1);
    return above && above->attribute().throughFlag ? NextAbove(*above) : above;
}

void BlockManager::CreateBlock(Block& cell) {
    cell.blockColor = engine::Random().Range(0, blockColorTotal);
    cell.TypeRandom();
    if (debugCreateType != Type::Normal)
        cell.SetType(std::exchange(debugCreateType, Type::Normal));
    // The emptied cell can still carry the mark of the burst; left set, it would be released
    // again.
    cell.releaseFlag = false;
    cell.Drop(blockOffsetY + blockCreateHeight);

    if (clearBlockExist >= clearBlockExistMax)
        return;
    std::vector<int> owed;
    for (int color = 0; color < kClearColors; ++color) {
        // A colour is owed while fewer of its clear blocks are on the board than remain to be
        // collected.
        if (const ClearCount count = ClearCountOf(color); count.exist < count.total)
            owed.push_back(color);
    }
    if (!owed.empty())
        PutClearBlock(cell, engine::Random().Pick(owed));
}

void BlockManager::TakeClearBlock(Block& block) {
    const ClearCount count = ClearCountOf(block.blockColor);
    // `ClearCount` refers to the board's own counters, so these lines lower the goal as well as
    // the number on the board.
    --count.total;
    --count.exist;
    --clearBlockExist;

    MakeHole(block);
    RefillIfSteady(block);
    judgeFlag = true;
}

bool BlockManager::RefillIfSteady(Block& hole) {
    if (releaseFlag)
        return false;
    for (const Block* above = NextAbove(hole); above && above->attribute().fallFlag;
         above = NextAbove(*above)) {
        // The refill shifts the whole falling stack above the hole, so a block in the middle of a
        // swap makes it wait.
        if (above->status == Block::Status::Swap)
            return false;
    }
    BlockReleaseAndCreate(hole.indexX, hole.indexY);
    fallWaitTime = 0;
    return true;
}

bool BlockManager::FillVertically() {
    for (int x = 0; x < blockTotalX; ++x) {
        for (int y = blockTotalY - 1; y >= 0; --y) {
            if (!IsRestingHole(&At(x, y)))
                continue;
            const Block* above = NextAbove(At(x, y));
            const bool isFed = !above || (above->attribute().fallFlag && above->IsAtRest());
            if (isFed && RefillIfSteady(At(x, y)))
                return true;
        }
    }
    return false;
}

void BlockManager::FillDiagonally() {
    for (int x = 0; x < blockTotalX; ++x) {
        // Starts one row above the bottom, as a block there has nothing below to slide into.
        for (int y = blockTotalY - 2; y >= 0; --y) {
            Block& block = At(x, y);
            Block* hole = Find(IsRestingHole(Find(x + 1, y + 1)) ? x + 1 : x - 1, y + 1);
            if (!block.attribute().fallFlag || !IsRestingHole(hole))
                continue;

            if (block.IsAtRest()) {
                BlockSwap(block, *hole);
                StartSwap(block, *hole, true, engine::Ease::Linear);
            }
            // Also reached when the block is still moving: it keeps its claim on the hole, and no
            // other slide starts in this call.
            return;
        }
    }
}

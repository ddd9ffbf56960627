/*
 * Carries out the effects of special blocks. `SpecialRelease` spreads one block's burst over a
 * row, a column, a colour or a square according to its rules, while `ResolvePair` handles two
 * specials swapped with each other, mostly by turning blocks into fused types that the next judge
 * sets off. Both pick their targets through the helpers at the top.
 */
#include <algorithm>

#include "blocks/block.h"
#include "blocks/block_manager.h"
#include "engine/device/random.h"

namespace {

using enum BlockType;

/// The blocks of one colour that take part in runs, row by row.
std::vector<Block*> OfColor(const BlockManager& board, int color) {
    std::vector<Block*> found;
    for (const engine::Ref<Block>& block : board.blocks) {
        // Holes, hinder blocks, walls, clear blocks and colour bombs have `sameCheckFlag` off, so
        // a colour effect passes over them whatever their `blockColor` holds.
        if (block->blockColor == color && block->attribute().sameCheckFlag)
            found.push_back(block.Get());
    }
    return found;
}

/// As much of the 3 x 3 square around a cell as lies on the board.
std::vector<Block*> Around(const BlockManager& board, const Block& centre) {
    std::vector<Block*> found;
    for (int y = centre.indexY - 1; y <= centre.indexY + 1; ++y) {
        for (int x = centre.indexX - 1; x <= centre.indexX + 1; ++x) {
            // The centre is included. In a corner of the board only 4 of the 9 cells are found.
            if (Block* block = board.Find(x, y))
                found.push_back(block);
        }
    }
    return found;
}

/// A block that a pair transforms keeps its own effect to itself.
void TurnInto(Block& block, BlockType type) {
    block.TypeChangeTweenStart(type, false);
}

}  // namespace

void Block::SpecialRelease() {
    const BlockManager& board = *blockManager;
    const Attribute& rules = attribute();

    // The tests are not exclusive: a cross block has both line flags and clears its row and its
    // column.
    if (rules.lineXReleaseFlag) {
        for (int x = 0; x < board.blockTotalX; ++x)
            board.At(x, indexY).ReleaseTweenStart();
    }
    if (rules.lineYReleaseFlag) {
        for (int y = 0; y < board.blockTotalY; ++y)
            board.At(indexX, y).ReleaseTweenStart();
    }
    if (rules.sameColorReleaseFlag)
        ReleaseColor(blockColor);
    // The list is filled only for the waiting colour bomb. It takes the colour of the block it was
    // swapped with, or its own when it goes off without a swap.
    if (!rules.swapReleaseTypeSameColorList.empty())
        ReleaseColor(swapBlock ? swapBlock->blockColor : blockColor);
    if (rules.nineReleaseFlag) {
        for (Block* block : Around(board, *this))
            block->ReleaseTweenStart();
    }
}

void Block::ReleaseColor(int color) {
    for (Block* block : OfColor(*blockManager, color))
        block->ReleaseTweenStart();
}

void Block::ResolvePair(Block& partner) {
    const BlockManager& board = *blockManager;
    const Attribute& rules = attribute();
    // Looks only in this block's lists, so the call must be made on the block whose rules name the
    // partner; otherwise nothing happens.
    const auto listed = [&](const Attribute::Types& types) {
        return std::ranges::count(types, partner.type) > 0;
    };

    // The board's last pair may be a later drag's by now, so it only tells these two apart.
    Block& arrived = board.swapBlockPrev.Get() == &partner ? partner : *this;
    Block& displaced = &arrived == this ? partner : *this;

    if (listed(rules.swapReleaseTypeSameColorList)) {
        ReleaseTweenStart();
    } else if (listed(rules.swapReleaseTypeSameColorLineReleaseList)) {
        TurnInto(*this, Empty);
        // The partner is a blaster and takes part in runs, so it is among the blocks of its colour
        // that change.
        for (Block* block : OfColor(board, partner.blockColor))
            TurnInto(*block,
                     engine::Random().Range(0, 2) ? AutoReleaseLineYRelease : AutoReleaseLineXRelease);
    } else if (listed(rules.swapReleaseTypeDoubleSameColorReleaseList)) {
        TurnInto(partner, Empty);
        // The fused bomb adds its own colour at the next judge to the partner's colour, released
        // right here.
        TurnInto(*this, AutoReleaseSameColorRelease);
        ReleaseColor(partner.blockColor);
    } else if (listed(rules.swapReleaseTypeCrossReleaseList)) {
        TurnInto(arrived, AutoReleaseCrossRelease);
        TurnInto(displaced, Empty);
    } else if (listed(rules.swapReleaseTypeNineCrossReleaseList)) {
        // Away from the edges this makes nine crosses, which blast three whole rows and three
        // whole columns.
        for (Block* block : Around(board, arrived))
            TurnInto(*block, AutoReleaseCrossRelease);
    } else if (listed(rules.swapReleaseTypeAllReleaseList)) {
        for (const engine::Ref<Block>& block : board.blocks)
            TurnInto(*block, AutoReleaseSameColorRelease);
    }
}

/*
 * Fills the board's table of rules, one `BlockAttribute` for each `BlockType`, which the judge,
 * the refill and the specials look up instead of testing types. `BuildRules` creates a `RuleBook`,
 * whose constructor sizes the table and writes the `Normal` entry, and then runs the `Add`
 * methods, several of which start from a copy of that entry. Within a method the order of lines
 * matters: a fused type is copied from its parent before the parent gets the rules that must not
 * be passed on.
 */
#include "blocks/block_manager.h"

namespace {

using enum BlockType;

/// A block that the player cannot move and that does not fall.
void Fix(BlockAttribute& rules) {
    rules.fallFlag = false;
    rules.swapPossible = false;
}

/// The same rules, for a block that glows until the next judge sets it off.
BlockAttribute Fused(BlockAttribute rules) {
    rules.autoRelease = true;
    rules.bonusParticleMaterialList = rules.particleMaterialList;
    return rules;
}

BlockAttribute Marked(BlockAttribute rules, std::string marker) {
    rules.onSpriteName = std::move(marker);
    return rules;
}

/// The table of a board, as it is being filled in.
class RuleBook {
public:
    explicit RuleBook(BlockManager& board) : board(board) {
        // Sized once, up front, because the methods below hold references into the table that a
        // later growth would invalidate.
        board.blockAttributeList.resize(static_cast<size_t>(Total));
        Of(Normal) = {.spriteNames = board.spriteNames, .particleMaterialList = board.particleMaterials};
    }

    void AddColorBombs() {
        BlockAttribute& bomb = Of(SameColorRelease);
        bomb.spriteNames = {board.spriteNameSameColorRelease};
        bomb.particleMaterialList = bomb.bonusParticleMaterialList = {board.sameColorReleaseParticeMaterial};
        bomb.sameCheckFlag = false;
        (Of(AutoReleaseSameColorRelease) = Fused(bomb)).sameColorReleaseFlag = true;

        // Set after the fused copy was taken, so a run of 5 makes the waiting bomb and not the one
        // that goes off at the next judge.
        bomb.specialCreateSameX = bomb.specialCreateSameY = 5;
        // Each pair stands in the list of just one of its two types. Bomb with colour bomb, for
        // example, is listed here and not under `Bomb`.
        bomb.swapPossibleTypeList = {Normal,       AddTime, LineXRelease,    LineYRelease,
                                     CrossRelease, Bomb,    SameColorRelease};
        bomb.swapReleaseTypeSameColorList = {Normal, AddTime};
        bomb.swapReleaseTypeSameColorLineReleaseList = {LineXRelease, LineYRelease, CrossRelease};
        bomb.swapReleaseTypeDoubleSameColorReleaseList = {Bomb};
        bomb.swapReleaseTypeAllReleaseList = {SameColorRelease};
    }

    void AddBombs() {
        (Of(AutoReleaseBomb) = Fused(Of(Normal))).nineReleaseFlag = true;

        BlockAttribute& bomb = Of(Bomb) = Marked(Of(Normal), board.spriteNameBomb);
        bomb.nineReleaseFlag = true;
        bomb.specialCreateCross = true;
        // The bomb bursts twice: its release leaves a fused bomb in the same cell, and the next
        // judge sets that off. The fused one is built from `Normal` and has no such change, so it
        // ends there.
        bomb.releaseChangeType = AutoReleaseBomb;
        bomb.swapPossibleTypeList = bomb.swapReleaseTypeNineCrossReleaseList = {LineXRelease, LineYRelease};
    }

    void AddBlasters() {
        BlockAttribute& row = Of(LineXRelease) = Marked(Of(Normal), board.spriteNameLineXRelease);
        row.lineXReleaseFlag = true;
        Of(AutoReleaseLineXRelease) = Fused(row);
        // The blaster lies across the run that makes it: a column run of 4 gives a row blaster, a
        // row run of 4 a column blaster.
        row.specialCreateSameY = 4;
        row.swapPossibleTypeList = row.swapReleaseTypeCrossReleaseList = {LineXRelease, LineYRelease};

        BlockAttribute& column = Of(LineYRelease) = Marked(Of(Normal), board.spriteNameLineYRelease);
        column.lineYReleaseFlag = true;
        Of(AutoReleaseLineYRelease) = Fused(column);
        column.specialCreateSameX = 4;
        // Only its own kind, since a row blaster with a column blaster is already listed under the
        // row blaster.
        column.swapPossibleTypeList = column.swapReleaseTypeCrossReleaseList = {LineYRelease};

        BlockAttribute& cross = Of(CrossRelease) = Marked(Of(Normal), board.spriteNameCrossRelease);
        cross.lineXReleaseFlag = cross.lineYReleaseFlag = true;
        Of(AutoReleaseCrossRelease) = Fused(cross);
    }

    void AddPrizes() {
        BlockAttribute& time = Of(AddTime) = Marked(Of(Normal), board.spriteNameAddTime);
        time.autoCreateProbability = board.addTimeBlockProbability;
        // `ReleaseFinish` sends this to the board's own object once for each such block that is
        // released.
        time.releaseFinishMethodList = {{board.object(), "AddTimeBlockBonus", ""}};

        // Takes no part in runs and cannot be released; `TakeClearBlock` is what removes it and
        // counts it off.
        Of(Clear) = {.spriteNames = board.spriteNamesClearBlock,
                     .clearBlockFlag = true,
                     .sameCheckFlag = false,
                     .releasePossible = false};
    }

    void AddObstacles() {
        Of(Hinder) = {.spriteNames = {board.spriteNameHinderBlock},
                      .explosionMaterial = board.hinderExplosionMaterial,
                      .sameCheckFlag = false,
                      .sideReleaseFlag = true};
        // The first burst beside it leaves a `Hinder` in the cell, and only a second one opens the
        // cell.
        Of(Hinder2) = {.spriteNames = {board.spriteNameHinderBlock2},
                       .explosionMaterial = board.hinder2ExplosionMaterial,
                       .sameCheckFlag = false,
                       .sideReleaseFlag = true,
                       .releaseChangeType = Hinder};
        // Keeps its part in runs, unlike the other obstacles, and becomes a `Normal` block of the
        // same colour when released.
        Of(Lock) = {.spriteNames = board.spriteNames,
                    .onSpriteName = board.spriteNameLockBlock,
                    .explosionMaterial = board.lockExplosionMaterial,
                    .releaseChangeType = Normal};
        Of(Empty) = {.emptyFlag = true, .sameCheckFlag = false};
        // `NextAbove` skips cells with `throughFlag`, so the cell below is fed from beyond them.
        Of(Wall) = {.throughFlag = true, .sameCheckFlag = false, .releasePossible = false};
        Of(Hide) = Marked(Of(Wall), board.spriteNameHideBlock);

        // Holes are in the list too: a refill that meets one above stops there instead of pulling
        // it down.
        for (BlockType type : {Hinder, Hinder2, Lock, Empty, Wall, Hide})
            Fix(Of(type));
    }

private:
    BlockAttribute& Of(BlockType type) { return board.blockAttributeList[static_cast<size_t>(type)]; }

    BlockManager& board;
};

}  // namespace

void BlockManager::BuildRules() {
    // The constructor must have written `Normal` before the methods run, as the bombs, blasters
    // and time blocks copy it.
    RuleBook book(*this);
    book.AddColorBombs();
    book.AddBombs();
    book.AddBlasters();
    book.AddPrizes();
    book.AddObstacles();
}

/*
 * Drives random boards with a long run of random drags and checks the whole board whenever it has
 * been left to settle. One seeded stream decides the layouts, the board settings, the moves and
 * the waits. After some drags there is only a short wait, so the next may land on a board that is
 * still moving. The full check compares the board's running counters with a recount of its blocks,
 * which makes sense only at rest.
 */
#include <algorithm>
#include <cstdlib>

#include "blocks/board_test.h"
#include "engine/device/random.h"

namespace {

using enum BlockType;

// Only an unset variable gives the fallback. One that is set to something other than a number
// gives 0, as atoi does.
int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Moves on random boards of every kind, many of them made before the last has played out.
/// `PLINKETT_SOAK_MOVES` sets how many, and `PLINKETT_SOAK_SEED` which.
class BlockSoak : public BoardTest {
protected:
    void BuildAtRandom() {
        constexpr std::string_view kCells = "12345def678abcg*";
        // Drawn once for each board, so boards differ in how crowded they are: with a share of 30,
        // about 24 of the 81 cells stop being '0'.
        const int share = random.Range(0, 45);
        std::string layout(81, '0');
        for (char& cell : layout) {
            if (random.Range(0, 100) < share)
                cell = random.Pick(kCells);
        }

        AddBoard();
        board->blockColorTotal = random.Range(4, 6);
        board->addTimeBlockProbability = 20;
        board->clearBlockBTotal = random.Range(0, 4);
        board->clearBlockExistMax = random.Range(0, 5);
        // Runs when the board calls its release functions, and checks there that the finished
        // count has reached the total, which the check at rest could no longer see.
        board->blockReleaseFuncs.push_back([this] { EXPECT_EQ(board->releaseFinish, board->releaseTotal); });
        CreateFromLayout(layout);
    }

    /// Runs make specials too seldom for them to meet.
    void AddASpecial() {
        constexpr BlockType kSpecials[] = {SameColorRelease, Bomb, LineXRelease, LineYRelease, CrossRelease};
        // One block is drawn, and nothing happens unless it is Normal, so some calls add no
        // special.
        if (Block& block = *random.Pick(board->blocks); block.type == Normal)
            block.SetType(random.Pick(kSpecials));
    }

    /// Most often one that will succeed.
    Move ChooseMove() {
        // Each pair of neighbours is listed twice, once from either end. When no swap would
        // succeed, the choice falls back to the full list.
        std::vector<Move> all;
        std::vector<Move> good;
        for (const engine::Ref<Block>& block : board->blocks) {
            for (Place step : {Place{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Place from{block->indexX, block->indexY};
                if (Block* other = board->Find(from.x + step.x, from.y + step.y)) {
                    all.push_back({from, from + step});
                    if (board->SwapSuccess(*block, *other))
                        good.push_back(all.back());
                }
            }
        }
        return random.Pick(good.empty() || random.Range(0, 5) == 0 ? all : good);
    }

    /// The release's watchdog says nothing when it fires, so this one watches for a release that overstays.
    void SettleUnforced() {
        int waited = 0;
        Step();
        StepUntil([&] {
            // Counts steps in a row and starts again from 0 when the release ends or a swap is
            // under way. Comparing for equality reports a long wait once, not at each further
            // step.
            waited = board->releaseFlag && board->swapTotal == 0 ? waited + 1 : 0;
            EXPECT_NE(waited, engine::Time::kStepsPerSecond) << "a release does not end";
            return board->IsCalm();
        });
    }

    void ExpectASoundBoard() {
        EXPECT_EQ(log.Take(), Lines{});
        EXPECT_EQ(board->releaseFinish, 0);
        EXPECT_EQ(board->comboCount, 0);
        int plates = 0;
        int clearBlocks = 0;
        for (const engine::Ref<Block>& block : board->blocks) {
            ExpectAtRest(*block);
            // Adds 0 or 1, so a plate with several lives left still counts as one.
            plates += block->plateLife() > 0;
            clearBlocks += block->type == Clear;
        }
        EXPECT_EQ(board->plateTotal, plates);
        EXPECT_EQ(board->clearBlockExist, clearBlocks);
        EXPECT_EQ(board->clearBlockAExist + board->clearBlockBExist + board->clearBlockCExist, clearBlocks);
        EXPECT_LE(board->clearBlockBExist, board->clearBlockBTotal);
    }

    // Must stay declared before the stream, because members are initialised in order of
    // declaration.
    const int seed = FromEnvironment("PLINKETT_SOAK_SEED", 1);
    engine::RandomStream random{static_cast<uint64_t>(seed)};

private:
    void ExpectAtRest(const Block& block) const {
        const std::string& name = block.object().name;
        EXPECT_TRUE(block.IsAtRest() && !block.releaseFlag && !block.attribute().autoRelease) << name;
        EXPECT_TRUE(block.blockPos() == engine::Vec2(0)) << name;
        EXPECT_FALSE(StartsRun(block, 1, 0) || StartsRun(block, 0, 1)) << name;
        if (block.type != Empty)
            return;
        // A hole may remain lower down, but only if none of the three cells above it holds a block
        // that can fall. A hole at (4, 5) looks at (3, 4), (4, 4) and (5, 4); a cell off the board
        // counts as unable to fill it.
        EXPECT_GT(block.indexY, 0) << name << " is a hole at the top";
        for (int side : {-1, 0, 1}) {
            const Block* above = board->Find(block.indexX + side, block.indexY - 1);
            EXPECT_FALSE(above && above->attribute().fallFlag) << name << " is a hole that could be filled";
        }
    }

    bool StartsRun(const Block& first, int stepX, int stepY) const {
        // Looks at three cells starting with the block itself: from (2, 4) with step (1, 0) they
        // are (2, 4), (3, 4) and (4, 4). Longer runs are found too, as their first three already
        // match.
        return std::ranges::all_of(std::array{0, 1, 2}, [&](int along) {
            const Block* block = board->Find(first.indexX + along * stepX, first.indexY + along * stepY);
            return block && block->attribute().sameCheckFlag && block->blockColor == first.blockColor;
        });
    }
};

TEST_F(BlockSoak, EveryCascadeEndsWithASoundBoard) {
    constexpr int kMovesOnABoard = 25;
    const int moves = FromEnvironment("PLINKETT_SOAK_MOVES", 500);
    for (int move = 0; move < moves; ++move) {
        if (move % kMovesOnABoard == 0)
            BuildAtRandom();
        if (board->IsCalm())
            AddASpecial();
        Drag(ChooseMove());

        // Move 24, 49 and so on always settle, so a board is checked at least once before the next
        // replaces it.
        const bool isLast = (move + 1) % kMovesOnABoard == 0;
        if (!isLast && random.Range(0, 2) == 0) {
            Step(random.Range(0, 50));
            continue;
        }
        SettleUnforced();
        ExpectASoundBoard();
        // Stops at the first unsound board, since later moves would only repeat its failures, and
        // prints the seed that replays it.
        ASSERT_FALSE(HasFailure()) << "move " << move << " of seed " << seed << " left "
                                   << testing::PrintToString(Picture());
    }
}

}  // namespace

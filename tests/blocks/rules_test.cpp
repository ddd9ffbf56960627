/*
 * Plays the rules of the block board, mostly as small pictures: build the rows, make one move,
 * wait for a chosen moment and compare. `Bursts` is read while a release is under way, `Types`
 * after the burst or once the board has settled. A wait that stops too late would show the refill
 * or the next cascade instead.
 */
#include "blocks/board_test.h"

namespace {

using engine::Time;
using testing::ElementsAre;
using testing::MatchesRegex;

class BlockRules : public BoardTest {
protected:
    // `expected` is a picture from `Bursts` in `ExpectBursts` and from `Types` in the obstacle
    // test. The clear block test leaves it empty and checks counters instead.
    struct Case {
        const char* name;
        Rows rows;
        Move move;
        Rows expected;
    };

    // Every case gets a new scene from `Build`, so nothing carries over from the case before.
    void ExpectBursts(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            Build(each.rows);
            Drag(each.move);
            StepUntilBurst();
            EXPECT_EQ(Bursts(), each.expected);
        }
    }
};

// Places are column, then row. In "three", the red block at (2, 0) drops to (2, 1) and completes
// columns 0 to 2. A special appears where the move completed the run, whichever way the drag went;
// a run the move did not touch puts it at its left end. Four in a row leave a column blaster, four
// in a column a row blaster.
TEST_F(BlockRules, RunsBurstAndLeaveTheirSpecials) {
    ExpectBursts({
        {"three", {"..r.", "rr.."}, {{2, 0}, {2, 1}}, {"....", "xxx."}},
        {"four in a row", {"..r.", "rr.r"}, {{2, 0}, {2, 1}}, {"....", "xx|x"}},
        {"four, made by the displaced block", {"..r.", "rr.r"}, {{2, 1}, {2, 0}}, {"....", "xx|x"}},
        {"four in a column", {"r.", ".r", "r.", "r."}, {{1, 1}, {0, 1}}, {"x.", "-.", "x.", "x."}},
        {"five", {"..r..", "rr.rr"}, {{2, 0}, {2, 1}}, {".....", "xx@xx"}},
        {"an L", {"..r.", "..r.", "rr.r"}, {{3, 2}, {2, 2}}, {"..x.", "..x.", "xxB."}},
        {"a T", {".r.", "r.r", ".r.", ".r."}, {{1, 0}, {1, 1}}, {"...", "xBx", ".x.", ".x."}},
        {"five in a column",
         {".r", "r.", "r.", ".r", "r.", "r."},
         {{1, 3}, {0, 3}},
         {"..", "x.", "x.", "@.", "x.", "x."}},
        {"away from the move, at the left end",
         {"..r..", "rr...", ".....", ".rrrr"},
         {{2, 0}, {2, 1}},
         {".....", "xxx..", ".....", ".|xxx"}},
        {"a wall ends a run", {"..r..", "rr.#r"}, {{2, 0}, {2, 1}}, {".....", "xxx.."}},
    });
}

TEST_F(BlockRules, ABurstAtRestTakesTheColourOfItsBlock) {
    Build({"..r.", "rr..", "...."});
    Drag({{2, 0}, {2, 1}});
    FinishBurst();
    Settle();
    // The tint is compared only once no particle plays, as the rule is about bursts at rest. The
    // step after that gives the blocks a turn to take up their colour.
    StepUntil([&] {
        return std::ranges::none_of(board->blocks,
                                    [](const auto& block) { return block->particle->IsPlaying(); });
    });
    Step();
    for (const engine::Ref<Block>& block : board->blocks) {
        const engine::ParticleMaterial& expected = board->particleMaterials.at(block->blockColor);
        EXPECT_EQ(block->particle->material.tint, expected.tint) << block->indexX << ", " << block->indexY;
    }
}

// In "a chain", the row blaster reaches the column blaster at (4, 1), which clears its own column
// in turn. In the last case the blast passes over the wall and the clear block and still takes
// column 5.
TEST_F(BlockRules, SpecialsInARunTakeOthersAlong) {
    const Move move{{2, 0}, {2, 1}};
    ExpectBursts({
        {"row", {"..r..", "-r...", "....."}, move, {".....", "xxxxx", "....."}},
        {"column", {"..r..", "|r...", "....."}, move, {"x....", "xxx..", "x...."}},
        {"both", {"..r..", "+r...", "....."}, move, {"x....", "xxxxx", "x...."}},
        {"bomb", {"..r..", "Br...", "....."}, move, {"xx...", "xxx..", "xx..."}},
        {"a chain", {"..r..", "-r..|", "....."}, move, {"....x", "xxxxx", "....x"}},
        {"a colour bomb that is hit", {"..r..", "-r..@", "...r."}, move, {".....", "xxxxx", "...x."}},
        {"walls and clear blocks are spared",
         {"..r...", "-r.#C.", "......"},
         move,
         {"......", "xxx..x", "......"}},
    });
}

// The pair goes off at the cell the drag ends on, (2, 1), and the cell it started from becomes a
// hole unless it bursts. Bomb and blaster fill the 3 by 3 cells around (2, 1); at the edge only
// columns 1 and 2 remain.
TEST_F(BlockRules, PairsNeedNoRun) {
    const Move move{{1, 1}, {2, 1}};
    ExpectBursts({
        {"colour bomb, normal", {"r...", ".@r.", "...L"}, move, {"x...", ".xx.", "...x"}},
        {"add-time, colour bomb", {"r...", ".T@.", "...r"}, move, {"x...", ".xx.", "...x"}},
        {"colour bomb, bomb", {"r...", ".@B.", "...r"}, move, {"x...", "._a.", "...x"}},
        {"two colour bombs", {"#...", ".@@.", "H..."}, move, {".aaa", "aaaa", "aaaa"}},
        {"row, row", {"....", ".--.", "...."}, move, {"....", "._c.", "...."}},
        {"row, column", {"....", ".-|.", "...."}, move, {"....", "._c.", "...."}},
        {"column, row", {"....", ".|-.", "...."}, move, {"....", "._c.", "...."}},
        {"column, column", {"....", ".||.", "...."}, move, {"....", "._c.", "...."}},
        {"bomb, row", {"....", ".B-.", "...."}, move, {".ccc", ".ccc", ".ccc"}},
        {"column, bomb at the edge", {"...", ".|B", "..."}, move, {".cc", ".cc", ".cc"}},
    });

    // Each red block becomes a row or a column blaster, so the patterns accept both, even when the
    // partner blasts both ways. The dots stand in brackets to match only themselves.
    for (const char* row : {".@-.", ".@|.", ".@+."}) {
        Build({"r...", row, "...r"});
        Drag(move);
        StepUntilBurst();
        EXPECT_THAT(Bursts(), ElementsAre(MatchesRegex("[hv][.]{3}"), MatchesRegex("[.][hv]_[.]"),
                                          MatchesRegex("[.]{3}[hv]")))
            << row;
    }
}

TEST_F(BlockRules, ABombGoesOffASecondTimeWhereItLands) {
    Build({"..r..", "Br...", "....."});
    Drag({{2, 0}, {2, 1}});
    FinishBurst();
    // The bomb has dropped from row 1 to row 2, as its first blast cleared the cell below. In that
    // corner, its 3 by 3 blast covers just the four cells checked next.
    EXPECT_EQ(Types().back(), "b....");

    StepUntilBurst();
    for (Place place : {Place{0, 1}, {1, 1}, {0, 2}, {1, 2}})
        EXPECT_TRUE(At(place).releaseFlag);
}

TEST_F(BlockRules, ASwapWithoutARunOrAPairChangesNothing) {
    // The pairs tried are a red block and a dot, two bombs, a red block and a lock, and a colour
    // bomb and a clear block. None of them may set anything off or report a swap.
    for (const Rows& rows : {Rows{"r..r", "rr.."}, {"BB.r", "rr.."}, {"rL.r", "r.r."}, {"@C.r", "rr.."}}) {
        Build(rows);
        board->cantSameCheckFlag = false;
        board->swapSuccessCallMethodList.push_back({Listening("swap"), "Done"});
        Drag({{0, 0}, {1, 0}});
        StepUntil([this] { return board->swapTotal == 0; });
        EXPECT_EQ(Picture(), rows);
        EXPECT_EQ(TakeNotes(), Lines{});
    }
}

TEST_F(BlockRules, TwoTapsSwapAndTheSceneHearsOfTheTurn) {
    Build({"..r.", "rr.."});
    // Both listeners are added before the taps, and the notes are taken after the board settles,
    // so the comparison covers their order and that each is called once.
    board->swapSuccessCallMethodList.push_back({Listening("swap"), "Done"});
    board->comboFinishCallMethodList.push_back({Listening("cascade"), "Done"});

    Tap({2, 0});
    Tap({2, 1});
    FinishBurst();
    EXPECT_FLOAT_EQ(board->releaseSound->playback.pitch, 0.8f);
    Settle();
    EXPECT_EQ(TakeNotes(), (Lines{"swap:done", "cascade:done"}));
}

// A double hinder becomes a hinder, and a hinder goes. Only those directly beside a burst cell
// count: the one at (3, 2) touches the burst at a corner and stays. A lock opens only within the
// run, not next to it. Checking before the board settles keeps the hole under the hinder visible.
TEST_F(BlockRules, ObstaclesGiveWayByOneGrade) {
    const Move move{{2, 0}, {2, 1}};
    const Case cases[] = {
        {"hinders beside the burst", {"..r..", "rr.HH", "D..D."}, move, {".....", "....H", "H..D."}},
        {"a lock in the run", {"..r..", "Lr...", "L...."}, move, {".....", ".....", "L...."}},
        {"a hinder leaves a hole under it", {"D.r..", "rr...", "....."}, move, {"H....", "_....", "....."}},
        {"without one the column closes up", {"T.r..", "rr...", "....."}, move, {".....", "T....", "....."}},
    };
    for (const Case& each : cases) {
        Build(each.rows);
        Drag(each.move);
        FinishBurst();
        EXPECT_EQ(Types(), each.expected) << each.name;
    }
}

TEST_F(BlockRules, APlateLosesALayerOnlyUnderABlockThatLeaves) {
    Build({"..r..", "L-..H", "H...."});
    const std::vector<Place> plated{{0, 1}, {1, 1}, {2, 1}, {4, 1}, {0, 2}};
    for (Place place : plated)
        At(place).SetPlateLife(place.x == 2 ? 2 : 1);
    board->plateTotal = 5;

    Drag({{2, 0}, {2, 1}});
    FinishBurst();
    std::vector<int> layers;
    layers.reserve(plated.size());
    for (Place place : plated)
        layers.push_back(At(place).plateLife());
    // The lock at (0, 1) opens but its block stays, so that plate keeps its layer. The row blaster
    // reaches the hinder at (4, 1), whose plate goes.
    EXPECT_THAT(layers, ElementsAre(1, 0, 1, 0, 1));
    // The total counts plates, not layers: two are gone, while the one at (2, 1) went from 2
    // layers to 1 and still counts.
    EXPECT_EQ(board->plateTotal, 3);
}

// A block falls straight down if it can, even past walls and hidden cells. Under a hinder or a
// wall, the hole takes a block from the row above, one column aside. With hinders all along that
// row the hole stays, and the board must still become calm.
TEST_F(BlockRules, HolesAreFilledFromAboveOrElseAtASlant) {
    const std::pair<Rows, Rows> cases[] = {
        {{"T.", "_."}, {"..", "T."}},
        {{"T.", "#.", "?.", "_."}, {"..", "#.", "?.", "T."}},
        {{"_#", "._"}, {".#", ".."}},
        {{"TH", "H_"}, {".H", "HT"}},
        {{"HT", "_H"}, {"H.", "TH"}},
        {{"HTH", "_H_"}, {"H.H", ".HT"}},
        {{"HHH", "._."}, {"HHH", "._."}},
        // The block that takes its place is no partner in a swap, so it sets nothing off.
        {{"@H", "H_"}, {".H", "H@"}},
    };
    for (const auto& [rows, expected] : cases) {
        Build(rows);
        Settle();
        EXPECT_EQ(Types(), expected) << testing::PrintToString(rows);
    }
}

// The bottom is the lowest open cell of the column: in the second case only a wall and a hidden
// cell lie below row 1. `Build` counted the clear block, so both counters must return from 1 to 0.
TEST_F(BlockRules, AClearBlockLeavesAtTheBottom) {
    const Case cases[] = {
        {"by a fall", {"C.r.", "rr.."}, {{2, 0}, {2, 1}}, {}},
        {"by a fall onto walls", {"C.r.", "rr..", "#...", "?..."}, {{2, 0}, {2, 1}}, {}},
        {"by a swap", {"rrC.", "..r."}, {{2, 0}, {2, 1}}, {}},
    };
    for (const Case& each : cases) {
        Build(each.rows);
        Drag(each.move);
        Settle();
        EXPECT_EQ(board->clearBlockATotal, 0) << each.name;
        EXPECT_EQ(board->clearBlockExist, 0) << each.name;
        EXPECT_THAT(Types(), testing::Each(MatchesRegex("[^C_]*"))) << each.name;
    }
}

TEST_F(BlockRules, OwedClearBlocksComeNoFasterThanAllowed) {
    Build({"..r.", "rr..", "...."});
    board->clearBlockBTotal = 5;
    board->clearBlockExistMax = 2;
    Drag({{2, 0}, {2, 1}});
    FinishBurst();
    // The burst opens three columns at the top and five clear blocks are owed, but only two may be
    // on the board, so the third column gets an ordinary block.
    EXPECT_EQ(Types().front(), "CC..");
    EXPECT_EQ(At({0, 0}).blockColor, 1);
}

TEST_F(BlockRules, EachAddTimeBlockFeedsTheClockOnce) {
    Build({"..r.", "TT.."});
    board->timeGauge->restTime = 10;
    Drag({{2, 0}, {2, 1}});
    Settle();
    // Two blocks add 20 each to the 10 left. The clock is stopped and refills bring no more of
    // them, so nothing else changes the sum.
    EXPECT_FLOAT_EQ(board->timeGauge->restTime, 50);
}

TEST_F(BlockRules, TheHintShowsTheOnlySwapAfterThreeCalmSeconds) {
    Build({"rr.r"});
    const engine::Object& mark = board->hintMark->object();
    // Stops two steps short of three seconds, and the next four steps end two past it, so the test
    // does not depend on the exact step.
    Step(3 * Time::kStepsPerSecond - 2);
    EXPECT_FALSE(mark.IsActive());
    Step(4);
    EXPECT_TRUE(mark.IsActive());
    // The only swap is between columns 2 and 3, so the mark stands halfway between them.
    EXPECT_FLOAT_EQ(board->hintMark->transform().Position().x,
                    (At({2, 0}).transform().Position().x + At({3, 0}).transform().Position().x) / 2);

    Drag({{3, 0}, {2, 0}});
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(BlockRules, ABoardWithoutASwapGetsNewColoursAndKeepsTheRest) {
    Build({"L....", "..C..", "T...H", "#...."});
    At({1, 1}).SetPlateLife(2);
    const auto colours = [this] {
        std::vector<int> all;
        for (const engine::Ref<Block>& block : board->blocks)
            all.push_back(block->blockColor);
        return all;
    };
    const std::vector<int> before = colours();
    const Rows types = Types();

    // One step is enough for the board to find that no swap exists and to recolour; types and
    // plates must come through unchanged.
    Step();
    EXPECT_NE(colours(), before);
    EXPECT_EQ(Types(), types);
    EXPECT_EQ(At({1, 1}).plateLife(), 2);
}

TEST_F(BlockRules, AStageLaysOutItsCellsAndPadsTheRest) {
    AddBoard();
    board->clearBlockATotal = 2;
    CreateFromLayout("012345def678abcg*z");
    const Rows types = Types();
    // Each character is one cell, nine to a row. The layout fills two rows, and normal blocks fill
    // the third.
    EXPECT_EQ(Rows(types.begin(), types.begin() + 3), (Rows{"...HHHDDD", "LLLCCC#?.", "........."}));
    EXPECT_EQ(board->plateTotal, 8);
    EXPECT_EQ(At({8, 0}).plateLife(), 2);
    // The total was set to 2 and ends at 3, the number of clear blocks in the layout, rather than
    // at their sum.
    EXPECT_EQ(board->clearBlockATotal, 3);
    EXPECT_EQ(board->clearBlockExist, 3);
}

}  // namespace

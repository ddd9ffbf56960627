/*
 * Lands shots on small drawn fields and checks the bubbles that remain, the score and whether the
 * game is lost. The tables of cases go through Check, which builds a field, lands one shot and
 * compares the outcome. Rules that take several turns use Pass instead, whose shots land far from
 * the cells under study. Fields are drawn from the roof down with one character a cell. Odd rows
 * sit half a cell to the right, so the cell (x, 1) touches (x, 0) and (x + 1, 0).
 */
#include <set>

#include "play/field/field_test.h"

namespace {

using testing::AnyOfArray;

class Rules : public FieldTest {
protected:
    // A case that names neither a score nor a loss expects 0 points and a field still in play.
    struct Case {
        const char* name;
        Rows before;
        Landing landing;
        Rows after;
        int score = 0;
        bool lost = false;
    };

    /// A red shot comes to rest in cell (0, 1), against the first two cells of the roof.
    static constexpr Landing kRed{{0, 0}};

    // Scores belong to one case and are not running totals. The checks are EXPECTs, so a failing
    // case does not hide the ones after it, and the trace puts the case's name into the failure.
    void Check(const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            Build(test.before);
            Land(test.landing);
            EXPECT_EQ(Picture(), test.after);
            EXPECT_EQ(score, test.score);
            EXPECT_EQ(field->ballUnderMaxFlag, test.lost);
        }
    }

    /// Turns that touch nothing: each shot takes the same cell of the roof's far end, under no bubble.
    void Pass(int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            // Row -1 lies above the roof and counts as odd, so the cell to the lower right of (9,
            // -1) is (10, 0), the last of the eleven in the roof row.
            Land({{9, -1}, BelowRight, Kind::Purple});
            // Hiding the shot frees the cell for the next turn, and keeps the purple shots from
            // piling up into a group of their own.
            field->At({10, 0}).SetShown(false);
        }
    }

    /// A chain down the left wall, with these rows at its end.
    static Rows Chain(size_t length, const Rows& end) {
        // Filling column 0 alone is enough to hang together, as (0, y) touches (0, y + 1) whether
        // y is even or odd.
        Rows rows(length, "*");
        rows.insert(rows.end(), end.begin(), end.end());
        return rows;
    }
};

TEST_F(Rules, GroupsBurstAndWhatTheyHeldFalls) {
    // A burst bubble scores 10 and a fallen one 30. Where three bubbles hang from the group, the
    // shot and two reds give 30 and the fallen 3, 4 and * give 90, hence 120. Falling is tested
    // only after a burst: the loose 3 in the third row stays when the shot merely comes to rest.
    Check({
        {"two of a colour stay", {"12"}, kRed, {"12", "1"}},
        {"three burst", {"112"}, kRed, {"--2"}, 30},
        {"the colour elsewhere stays", {"1121"}, kRed, {"--21"}, 30},
        {"what hung from them falls", {"11-2", "-3", "-4*"}, kRed, {"---2"}, 120},
        {"another way to the roof holds", {"112", "-3"}, kRed, {"--2", "-3"}, 30},
        {"with no burst nothing falls", {"12", "", "-----3"}, kRed, {"12", "1", "-----3"}},
        {"a wild bubble joins the colour that lands", {"1v2"}, kRed, {"--2"}, 30},
        {"and passes that colour on", {"2v11"}, kRed, {"2"}, 40},
        {"but no other", {"2v22"}, kRed, {"2v22", "1"}},
    });
}

TEST_F(Rules, StonesCrackAndHold) {
    // A hit that leaves the stone standing scores 10, so three burst bubbles and one crack make
    // 40. In the first case the stone at (1, 1) touches both the shot and the red at (1, 0), yet
    // it cracks once. The last hit brings 40 for the stone itself: 30 for the burst, 40 for the
    // stone and 30 for the fallen 2 make 100.
    Check({
        {"one hit a turn, from two neighbours", {"11", "-+"}, kRed, {"", "-x"}, 40},
        {"a stone holds as the roof does", {"11", "-+", "--2"}, kRed, {"", "-x", "--2"}, 40},
        {"until its last hit", {"11", "-x", "--2"}, kRed, {}, 100},
        {"its own colour cracks a colour stone", {"11f"}, kRed, {"--k"}, 40},
        {"another does not", {"11", "-l", "--2"}, kRed, {"", "-l", "--2"}, 30},
        {"the last colour", {"55o"}, {{0, 0}, BelowRight, Kind::Purple}, {}, 70},
        {"it never joins a group", {"1f"}, kRed, {"1f", "1"}},
    });
}

TEST_F(Rules, BlastsTakeEveryKindAndSetEachOtherOff) {
    // What a blast takes scores 10 apiece, and so does the bomb or blaster that a burst sets off.
    // In the first case three burst bubbles, the bomb, the 2 and the 4 make 60. In the stone case
    // the burst, the bomb and the stone make 50, and the 2 that the stone no longer holds falls
    // for 30 more.
    Check({
        {"a bomb takes its neighbours", {"11w23", "--45"}, kRed, {"----3", "---5"}, 60},
        {"only a burst sets it off", {"1w"}, kRed, {"1w", "1"}},
        {"a stone goes whole, and holds no more", {"11w+", "---2"}, kRed, {}, 80},
        {"victims leave their neighbours alone", {"11w2+", "---0"}, kRed, {"----+", "---0"}, 50},
        {"a bomb sets off a blaster", {"11w~2-3"}, kRed, {}, 70},
        {"a row blaster takes its row", {"11-2222", "-~3-4"}, kRed, {"---2222"}, 60},
        {"whatever is in it", {"11~*0zyv&%t"}, kRed, {}, 120},
        {"harmful or not", {"11~rqp;<>h"}, kRed, {}, 110},
        {"a column blaster zigzags", {"11|2", "--34", "--55"}, kRed, {"---2", "---4", "---5"}, 60},
        {"a colour blaster spares wilds and stones", {"11=21vf1"}, kRed, {"---2-vf"}, 60},
        {"and sets nothing off", {"11=21w"}, kRed, {"---2-w"}, 50},
    });
}

TEST_F(Rules, ChameleonsAndBlanksTakeAColour) {
    // Painting scores 10 on top of the burst. A chameleon that is painted and then cut off scores
    // 10 and 30, so with the burst the case comes to 70. Blanks are coloured by a landing even
    // without a burst, but after the group is counted: {"1y"} ends with three reds that touch and
    // stay.
    Check({
        {"a chameleon takes the burst's, and goes on holding",
         {"112", "-0", "--3"},
         kRed,
         {"--2", "-1", "--3"},
         40},
        {"cut off, it scores both ways", {"11", "-0"}, kRed, {}, 70},
        {"in the roof, too, it holds what hangs from it", {"110", "-*"}, kRed, {"--1", "-*"}, 40},
        {"a landing alone does not paint it", {"10"}, kRed, {"10", "1"}},
        {"a blank takes the landing's, too late to join it", {"1y"}, kRed, {"11", "1"}},
        {"a burst does not paint it", {"11y"}, kRed, {"--y"}, 30},
        {"a random blank takes a colour of the field", {"2u"}, kRed, {"22", "1"}},
        {"or the shot's, with none there", {"*u"}, {{0, 0}, BelowRight, Kind::Green}, {"*3", "3"}},
    });
}

TEST_F(Rules, NuisancesActWhenTouched) {
    constexpr Landing kGreen{{1, 0}, BelowRight, Kind::Green};
    // Sprouts fill the cells that touch both the sprouter and the shot. With the sprouter at (1,
    // 0) and the shot in (1, 1) these are (2, 0) and (0, 1). New bubbles take a colour found in
    // the field, and the shot's when the field has none. They do not burst on arrival, even as
    // three of a colour.
    Check({
        {"an infector spoils the group", {"&11"}, kRed, {"&11", "&"}},
        {"and a blank beside the shot", {"&y"}, kRed, {"&&", "&"}},
        {"danger loses despite a burst", {";11"}, kRed, {";"}, 30, true},
        {"a sprouter grows on both sides of the shot", {"-%--2"}, {{1, 0}}, {"-%2-2", "21"}},
        {"from the left", {"--%-2"}, {{2, 0}, BelowLeft}, {"-2%-2", "-12"}},
        {"from beside", {"-*--2", "-%"}, {{1, 1}, Right}, {"-*2-2", "-%1", "--2"}},
        {"in an odd row", {"-*--2", "-%"}, {{1, 1}, BelowLeft}, {"-*--2", "2%", "-12"}},
        {"sprouts join no group at once, and have the shot's colour at need", {"-%"}, kGreen, {"-%3", "33"}},
        {"a row is filled before the shot finds its cell", {"<--2"}, {{0, 0}, Right}, {"<2222222222", "1"}},
        {"a column is filled upwards", {"-2", "-*", "-*>"}, {{2, 2}}, {"-22", "-*2", "-*>", "--1"}},
        {"a filler with no colour uses the shot's", {"*<********"}, kGreen, {"*<********3", "-3"}},
    });

    for (const char kind : std::string_view("*z&%rq;<>")) {
        // The third bubble lies beside the burst red at (1, 0) but not beside the shot in (0, 1),
        // so it is neither touched by the landing nor part of the group.
        const std::string row{'1', '1', kind};
        Check({{"neither touched nor blasted, it just stays", {row}, kRed, {{'-', '-', kind}}, 30}});
    }
}

TEST_F(Rules, TheShotSnapsToTheSideItTouched) {
    // The side decides the first choice, and taken cells push the shot on. Below the 2 at (1, 0)
    // the cells are (0, 1) and (1, 1): BelowRight tries (1, 1), then (0, 1), and when both are
    // full the shot replaces the bubble in (0, 1).
    Check({
        {"beside, on the right", {"-2"}, {{1, 0}, Right}, {"-21"}},
        {"beside, on the left", {"-2"}, {{1, 0}, Left}, {"12"}},
        {"below when that is taken", {"-23"}, {{1, 0}, Right}, {"-23", "-1"}},
        {"below an even row", {"-2"}, {{1, 0}, BelowLeft}, {"-2", "1"}},
        {"below an odd row", {"-2", "-3"}, {{1, 1}, BelowRight}, {"-2", "-3", "--1"}},
        {"on the far side when that is taken", {"-2", "-3"}, {{1, 0}, BelowRight}, {"-2", "13"}},
        {"in place of a bubble when both are", {"-2", "33"}, {{1, 0}, BelowRight}, {"-2", "13"}},
        {"inside the left wall", {"2"}, {{0, 0}, Left}, {"2", "1"}},
        {"inside the right", {"", "----------+"}, {{10, 1}, Right}, {"", "----------+", "----------1"}},
        {"at the roof", {}, {{3, -1}, BelowRight}, {"----1"}},
    });
}

TEST_F(Rules, TheLastRowLosesUnlessTheShotLeaves) {
    // Row 12 is the last, counted from 0. Twelve links reach row 11, so a shot below them rests in
    // row 12 and loses. In the bursting case the shot also arrives in row 12, but it leaves with
    // the two reds above it, and the loss is judged after that.
    Check({
        {"the row above it is safe", Chain(11, {}), {{0, 10}}, Chain(11, {"1"})},
        {"resting there", Chain(12, {}), {{0, 11}, BelowLeft}, Chain(12, {"1"}), 0, true},
        {"bursting there", Chain(10, {"1", "1"}), {{0, 11}, BelowLeft}, Chain(10, {}), 30},
        {"below it nothing is placed", Chain(11, {"1", "1"}), {{0, 12}}, Chain(11, {"1", "1"}), 0, true},
    });
}

TEST_F(Rules, CollectiblesAreCountedOutHoweverTheyLeave) {
    // The letters a to e are the five collectibles. The first goes in the burst, b goes in the
    // bomb's blast, and e falls once b no longer holds it, which leaves c and d.
    Build({"a1w2-c-d", "-b", "-e"});
    EXPECT_EQ(field->diamondNum, 5);
    Land(kRed);
    EXPECT_EQ(Picture(), Rows{"-----c-d"});
    EXPECT_EQ(field->diamondNum, 2);
}

TEST_F(Rules, ATreasureOpensIntoSomethingHelpfulThatStays) {
    std::set<std::string> seen;
    for (int round = 0; round < 60; ++round) {
        // The 2 in the second row hangs from the treasure alone. A score of 30 is the burst and
        // nothing else, so the opened bubble still holds the 2.
        Build({"11t", "--2"});
        Land({{0, 0}});
        ASSERT_EQ(score, 30);
        // The overlay is joined to the row because a plain bomb and a counting bomb are drawn with
        // the same character.
        seen.insert(Picture().at(0) + OverlayOf(field->At({2, 0})));
    }
    // A bomb with a count starts to count in the turn that opens it.
    EXPECT_EQ(seen, (std::set<std::string>{"--w", "--v", "--~", "--|", "--=", "--wnum_4"}));
}

TEST_F(Rules, CountsRunOutOnTheFifthLanding) {
    // The fifth landing sets off the bomb at (1, 0). It takes both 2s and the 4 for 30, and the 5
    // that hung from the 4 falls for 30.
    Build({"2s2-3", "-4", "-5"});
    Pass(4);
    EXPECT_EQ(OverlayOf(field->At({1, 0})), "num_1");
    Pass(1);
    EXPECT_EQ(Picture(), Rows{"----3"});
    EXPECT_EQ(score, 60) << "three victims and a fall, and nothing for the bomb itself";

    Build({"r2"});
    Pass(4);
    EXPECT_FALSE(field->ballUnderMaxFlag);
    Pass(1);
    EXPECT_TRUE(field->ballUnderMaxFlag);
    EXPECT_EQ(Picture(), Rows{"-2"});

    // The only free neighbour of (0, 0) is (0, 1), so what it produces has to show up as the first
    // character of the second row. The count stays at 0 for that turn and starts again from 4 on
    // the next.
    Build({"q2"});
    Pass(4);
    EXPECT_EQ(Picture(), Rows{"q2"});
    Pass(1);
    EXPECT_THAT(Picture().at(1), AnyOfArray(Rows{"0", "z", "&", "%", ";", "<", ">"}));
    EXPECT_EQ(OverlayOf(field->At({0, 0})), "num_0");
    Pass(1);
    EXPECT_EQ(OverlayOf(field->At({0, 0})), "num_4");
}

TEST_F(Rules, ABubbleSpawnerFillsOneNeighbourATurn) {
    // (0, 1) is the one free neighbour. Once it is filled, the second turn has no cell left to
    // fill and changes nothing.
    Build({"p5"});
    Pass(1);
    EXPECT_EQ(Picture(), (Rows{"p5", "5"}));
    Pass(1);
    EXPECT_EQ(Picture(), (Rows{"p5", "5"}));

    Check({{"with no colour, the shot's", {"p*"}, {{4, -1}, BelowLeft, Kind::Green}, {"p*--3", "3"}}});
}

TEST_F(Rules, RandomCellsChangeEveryTurnUntilTheyAreSettled) {
    // Both random cells touch each other at the left end, and each turn is sampled once. The 2 and
    // the 3 stand in the field and so must turn up as colours, while 5 is the colour that Pass
    // shoots. The other cell has to show its whole set within the 80 turns.
    Build({"?!-23"});
    std::set<char> colours;
    std::set<char> nuisances;
    for (int turn = 0; turn < 80; ++turn) {
        Pass(1);
        colours.insert(Picture()[0][0]);
        nuisances.insert(Picture()[0][1]);
    }
    EXPECT_THAT(colours, testing::IsSupersetOf({'2', '3'}));
    EXPECT_THAT(colours, testing::Each(AnyOfArray({'1', '2', '3', '5'})));
    EXPECT_THAT(nuisances, testing::UnorderedElementsAreArray(std::string("0z&%;<>")));
    EXPECT_EQ(OverlayOf(field->At({1, 0})), "block_25_1");

    Build({"11!"});
    // Setting the chameleon by hand makes the outcome certain: the burst paints it red, which
    // settles the cell, so three more turns leave it alone and its overlay is gone.
    field->At({2, 0}).ChangeBubbleColor(Kind::Chameleon);
    Land(kRed);
    Pass(3);
    EXPECT_EQ(Picture(), Rows{"--1"});
    EXPECT_EQ(OverlayOf(field->At({2, 0})), "");
}

TEST_F(Rules, ANewBubbleInheritsNothingFromTheOneItReplaces) {
    for (const char old : std::string_view("+?!usrpqb")) {
        SCOPED_TRACE(old);
        // Both cells below (1, 0) are full, so the green shot takes the place of the old bubble in
        // (0, 1).
        Build({"*11", {old, '*'}});
        Land({{1, 0}, BelowRight, Kind::Green});
        // Six turns outlast a count that runs out on the fifth, so a count left behind would show.
        Pass(6);
        EXPECT_EQ(Picture(), (Rows{"*11", "3*"}));
        EXPECT_EQ(OverlayOf(field->At({0, 1})), "");
        EXPECT_EQ(field->diamondNum, 0);
        EXPECT_FALSE(field->ballUnderMaxFlag);

        // With (0, 0) gone, the green bubble hangs from the red at (1, 0) alone. The next shot
        // bursts both reds, and everything below must fall. A bubble that still held like a stone
        // would stay.
        field->At({0, 0}).SetShown(false);
        Land({{2, 0}, Right});
        EXPECT_EQ(Picture(), Rows{}) << "it is no anchor";
    }
}

}  // namespace

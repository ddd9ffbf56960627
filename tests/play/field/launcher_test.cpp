/*
 * Plays shots on small fields and checks the launcher: when a release fires, where the guide
 * points, where a shot lands, what a break bubble removes and how the queue moves on. Fields come
 * from Build, and shots from real touches or, where only the landing matters, from Land. Hooks and
 * score show the order of a turn's parts. Build also resets the field's flags and the score, so
 * cases in a loop do not affect each other.
 */
#include <numbers>

#include "play/field/field_test.h"

namespace {

using engine::Vec2;

// The launcher is at (0, -250), so any point with x = 0 above it aims straight up, at column 5 of
// the 11.
constexpr Vec2 kStraightUp{0, 0};

class Launcher : public FieldTest {
protected:
    /// Has each of the field's hook lists note its name.
    void ListenToHooks() {
        engine::Object& listener = Listening("hook");
        field->shootSuccessCallMethodList.push_back({listener, "Say", "fired"});
        field->collectFinishCallMethodList.push_back({listener, "Say", "tested"});
        field->initTutorialCallMethodList.push_back({listener, "Say", "ready"});
        field->diamondEndCallMethodList.push_back({listener, "Say", "ended"});
    }

    std::vector<Vec2> Dots() const {
        // Dots not in use stay in the list but are hidden. The order is kept, so back() is the far
        // end of the guide.
        std::vector<Vec2> dots;
        for (const auto& dot : field->rayBubbles) {
            if (dot->IsShown())
                dots.push_back(dot->Position());
        }
        return dots;
    }

    std::pair<Kind, Kind> Queue() const {
        return {field->nextBubble->bubbleColor, field->nextNextBubble->bubbleColor};
    }

    // The queue is drawn at random, so tests that depend on it set both places.
    void Load(Kind shot, Kind stock) {
        field->nextBubble->ChangeBubbleColor(shot);
        field->nextNextBubble->ChangeBubbleColor(stock);
    }
};

TEST_F(Launcher, ATurnIsMarkedThenResolvedThenEnded) {
    Build({"-----11---2", "-----1"});
    ListenToHooks();
    Load(Kind::Red, Kind::Blue);
    Release(kStraightUp);
    EXPECT_EQ(TakeNotes(), Lines{"hook:fired"});

    // Runs until the flight ends and the first hook speaks, to catch the turn before the burst is
    // scored.
    for (int step = 0; step < 60 && notes.empty(); ++step)
        Step();
    EXPECT_EQ(TakeNotes(), Lines{"hook:tested"});
    EXPECT_EQ(score, 0);

    // The stop holds the turn between marking and bursting; after Init the next step goes on with
    // it.
    field->stopFlag = true;
    Step(5);
    EXPECT_EQ(TakeNotes(), Lines{});
    field->Init();

    Step();
    EXPECT_EQ(TakeNotes(), Lines{"hook:ready"});
    // Three reds and the shot, 10 each.
    EXPECT_EQ(score, 40);
    Step();
    EXPECT_EQ(TakeNotes(), Lines{"hook:ended"});

    // This shot finds no group, so "tested" is missing from its hooks.
    Shoot(kStraightUp);
    EXPECT_EQ(TakeNotes(), (Lines{"hook:fired", "hook:ready", "hook:ended"})) << "no burst, no support test";
}

TEST_F(Launcher, AReleaseFiresOnlyUpwardsAndInsideTheField) {
    // Seen from the launcher, 200 to the side, a rise of 33 fires and one of 31 does not.
    const struct {
        const char* name;
        Vec2 at;
        bool BubbleManager::*flag;
        bool fires;
    } cases[] = {
        {"just above the forbidden sector", {200, -217}, nullptr, true},
        {"just inside it", {200, -219}, nullptr, false},
        {"and on the left", {-200, -219}, nullptr, false},
        {"downwards", {0, -300}, nullptr, false},
        {"just below the top bar", {0, 319}, nullptr, true},
        {"on it", {0, 321}, nullptr, false},
        {"paused", kStraightUp, &BubbleManager::stopFlag, false},
        {"under the settings menu", kStraightUp, &BubbleManager::stopGearFlag, false},
        {"closing a window", kStraightUp, &BubbleManager::continueFlag, false},
    };
    for (const auto& test : cases) {
        Build({"2"});
        // The finger is down before the flag is set, as when a pause comes in mid-aim. The end is
        // queued directly, since Release would first run a step of holding.
        Hold(test.at);
        if (test.flag)
            field.Get()->*test.flag = true;
        engine::Input::Queue(engine::Touch{engine::Touch::Phase::Ended, test.at});
        Step();
        EXPECT_EQ(field->IsTurnUnderWay(), test.fires) << test.name;
    }
}

TEST_F(Launcher, TheGuideStopsAtTheWallButItsPredictionGoesOn) {
    // 200 to the right of the launcher and 200 above it, hence 45 degrees and the line x = y +
    // 250.
    constexpr Vec2 kAtTheRightWall{200, -50};
    Build({"22222222222"});
    Hold(kAtTheRightWall);
    EXPECT_FLOAT_EQ(field->angleArchery, std::numbers::pi_v<float> / 4);
    ASSERT_FALSE(Dots().empty());
    for (const Vec2 dot : Dots())
        EXPECT_NEAR(dot.x, dot.y + 250, 0.01);
    ASSERT_NE(field->Target(), nullptr);
    // The target lies beyond the bounce, though the dots end at the wall.
    EXPECT_EQ(field->Target()->cell(), (Cell{4, 0}));

    const size_t toTheWall = Dots().size();
    field->reflectFlag = true;
    Step();
    EXPECT_GT(Dots().size(), toTheWall);
    // Mirroring the dot at the wall unfolds the path, so it must lie on the same straight line as
    // before.
    EXPECT_NEAR(2 * field->WallLine() - Dots().back().x, Dots().back().y + 250, 0.01);

    Hold({200, -300});
    // Aiming down hides the guide but keeps the last valid angle.
    EXPECT_TRUE(Dots().empty());
    EXPECT_FLOAT_EQ(field->angleArchery, std::numbers::pi_v<float> / 4);
}

TEST_F(Launcher, AShotAtTheRoofTakesTheNearestCell) {
    for (int column = 0; column < static_cast<int>(kColumns); ++column) {
        // 15 to either side of the centre must still give the same cell. Build comes first, as
        // PositionOf needs the new field.
        for (const float miss : {-15.0f, 15.0f}) {
            Build({});
            Shoot({field->PositionOf({column, 0}).x + miss, field->RoofLine()});
            EXPECT_EQ(Picture(), Rows{std::string(static_cast<size_t>(column), '-') + "1"}) << miss;
        }
    }
}

TEST_F(Launcher, AShellIsFilledByTheShot) {
    Build({"----2z2"});
    Shoot(kStraightUp);
    EXPECT_EQ(Picture(), Rows{"----212"});

    Build({"&---1z1"});
    // Lands below the '&' and is turned into one without scoring. The next shot must stay red to
    // burst with the two beside the shell, for 30 points.
    Land({{0, 0}});
    Shoot(kStraightUp);
    EXPECT_EQ(Picture(), (Rows{"&", "&"})) << "the last turn's infection is over";
    EXPECT_EQ(score, 30);
}

TEST_F(Launcher, ABreakBubbleRemovesOnlyWhatItTouches) {
    // The 'r' in the corner of each case carries a count. It must still show 5 afterwards, since a
    // break bubble does not count as a landing.
    const struct {
        const char* name;
        Rows before;
        Rows after;
        int score;
    } cases[] = {
        {"one of a group", {"r---111"}, {"r---1-1"}, 10},
        {"a bomb, unexploded", {"r---2w2"}, {"r---2-2"}, 10},
        {"danger, safely", {"r----;"}, {"r"}, 10},
        {"a stone, and what it held", {"r", "", "----2+"}, {"r"}, 40},
        {"nothing at the roof", {"r"}, {"r"}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Build(test.before);
        field->SetStarBubble();
        EXPECT_EQ(field->nextBubble->sprite->Name(), "block_26_1");
        Release(kStraightUp);
        FinishTurn();
        EXPECT_EQ(Picture(), test.after);
        EXPECT_EQ(score, test.score);
        EXPECT_EQ(OverlayOf(field->At({0, 0})), "num_5") << "it is no landing";
        EXPECT_FALSE(field->starBubbleFlag || field->ballUnderMaxFlag);
        EXPECT_NE(field->nextBubble->sprite->Name(), "block_26_1");
    }
}

TEST_F(Launcher, TheQueueMovesUpAndHoldsOnlyColoursOfTheField) {
    Build({"2-3-4-----5"});
    Load(Kind::Blue, Kind::Yellow);
    Shoot(kStraightUp, Kind::Blue);
    EXPECT_EQ(Queue().first, Kind::Yellow);

    // The burst leaves only the purple stone. The red already waiting in the stock must change as
    // well, not just the newly drawn bubble.
    Build({"j----11"});
    Load(Kind::Red, Kind::Red);
    Shoot(kStraightUp);
    EXPECT_EQ(Queue(), std::pair(Kind::Purple, Kind::Purple)) << "red is gone, and a stone's colour counts";
}

TEST_F(Launcher, ATapOnTheStockSwapsUnlessTheShotIsAwayOrArmed) {
    Build({"123"});
    Load(Kind::Red, Kind::Blue);
    // A release on the stock is taken as a swap and fires nothing.
    Release(field->nextNextBubblePos);
    EXPECT_EQ(Queue(), std::pair(Kind::Blue, Kind::Red));
    EXPECT_TRUE(field->swapFlag);
    EXPECT_FALSE(field->IsTurnUnderWay());

    field->SetStarBubble();
    field->SwapNextBubble();
    EXPECT_EQ(Queue(), std::pair(Kind::Blue, Kind::Red));

    Build({"123"});
    Release(kStraightUp);
    field->SwapNextBubble();
    EXPECT_FALSE(field->swapFlag);
}

TEST_F(Launcher, ADoubleReusedInMidFallStartsAgainFromRest) {
    Build({"11-2", "-c"});
    // The shot lands at {0, 1} and bursts with the two reds, so the diamond at {1, 1} loses its
    // hold and falls. The double is found by its cell.
    Land({{0, 0}});
    const Bubble& falling = *engine::Object::Find("FallBubble1_1")->Get<Bubble>();
    EXPECT_EQ(OverlayOf(falling), "mage_manual");
    Step(40);
    EXPECT_LT(falling.sprite->transform().Position().y, -50);
    EXPECT_EQ(falling.diamondSprite->transform().Position().y, falling.sprite->transform().Position().y);

    // Row -1 is above the roof, so this lands at {1, 0}. The next two land at {2, 0} and {1, 1};
    // the three burst and use the double of {1, 1} again, which must have lost its overlay and its
    // fall.
    Land({{1, -1}, BelowLeft});
    Land({{1, 0}, Right});
    Land({{1, 0}, BelowRight});
    ASSERT_TRUE(falling.IsShown());
    EXPECT_EQ(OverlayOf(falling), "");
    Step(5);
    EXPECT_EQ(falling.sprite->transform().Position().y, 0) << "it bursts in its cell";
}

}  // namespace

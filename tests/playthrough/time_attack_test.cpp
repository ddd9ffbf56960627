/*
 * Plays the two modes that run against a clock, with real taps for the shots and direct writes to
 * the score or the clock where playing that far would take too long. The clock stands still until
 * the first shot, and again after a level up, so the tests compare its rest with its full time to
 * tell whether it runs.
 */
#include "play/time_attack/classic_mode_manager.h"
#include "play/time_attack/endless_mode_manager.h"
#include "playthrough/road.h"

namespace {

class TimeAttack : public Road {
protected:
    template <class Manager>
    static Manager& Controller() {
        return *engine::Ref(engine::FindFirst<Manager>());
    }

    void Wait(int seconds) { game->Step(seconds * engine::Time::kStepsPerSecond); }

    void Fire(float x = 0) {
        game->Tap({x, 100});
        Wait(1);
    }
};

TEST_F(TimeAttack, OnlyTheClockEndsARunAndItsScoreIsStoredOnce) {
    Start("EndlessTime");
    const auto& run = Controller<EndlessModeManager>();
    Wait(3);
    EXPECT_EQ(run.timeGauge->restTime, run.timeGauge->maxTime) << "it waits for the first shot";

    // Sixty shots of a second each and the minute after them make 120 seconds without a result,
    // though the bubbles are past their limit by then. The run must be over 40 seconds later.
    for (int shot = 0; shot < 60; ++shot)
        Fire(static_cast<float>(shot % 3 - 1) * 60);
    EXPECT_TRUE(run.bubbleManager->ballUnderMaxFlag);
    Wait(60);
    EXPECT_FALSE(run.resultWindow->IsShown());

    Wait(40);
    ASSERT_EQ(Record().localScoreList.size(), 1u);
    EXPECT_GT(run.score->currentValue, 0);
    EXPECT_EQ(Record().localScoreList.front().point, run.score->currentValue);

    Press("Result/Window/Contents/Retry");
    EXPECT_EQ(Text("Score/Number"), "0");
    Press("Hud/Pause");
    Press("Menu/Window/Contents/Back");
    EXPECT_EQ(Scene(), "Title");
}

TEST_F(TimeAttack, EachThresholdPassedRefillsTheClockAndSpeedsItUpToALimit) {
    Start("ClassicTime");
    const auto& classic = Controller<ClassicModeManager>();
    const TimeGauge& clock = *classic.timeGauge;
    Fire();
    EXPECT_LT(clock.restTime, clock.maxTime);

    // 299 and 300, like 13499 and 13500, stand on both sides of a threshold. The jump from 300 to
    // 2500 skips levels and must still end at 6.
    for (const auto& [score, level] :
         {std::pair{299, "1"}, {300, "2"}, {2500, "6"}, {13499, "6"}, {13500, "7"}, {25500, "8"}}) {
        classic.score->currentValue = score;
        Wait(16);
        EXPECT_EQ(Text("Level/Number"), level) << score;
    }
    EXPECT_EQ(clock.restTime, clock.maxTime);
    EXPECT_EQ(clock.speed, classic.maxTimerSpeed);
    EXPECT_EQ(classic.bubbleManager->transform().Position().y, 0);
    Fire();
    EXPECT_LT(clock.restTime, clock.maxTime);
}

TEST_F(TimeAttack, ALevelUpStartsNothingBehindTheMenuOrTheResult) {
    Start("ClassicTime");
    const auto& classic = Controller<ClassicModeManager>();
    classic.score->currentValue = 300;
    Wait(1);
    // Opened while the level up is still under way, so that its end falls behind the menu.
    Press("Hud/Pause");
    Wait(6);
    Fire(220);  // Beside the menu.
    EXPECT_TRUE(classic.bubbleManager->stopFlag);
    EXPECT_EQ(classic.timeGauge->restTime, classic.timeGauge->maxTime);

    Press("Menu/Window/Contents/Resume");
    Fire();
    EXPECT_LT(classic.timeGauge->restTime, classic.timeGauge->maxTime);

    // The time runs out and the score rises before the same step; the result must come, and the
    // level stay at 2.
    classic.timeGauge->restTime = 0;
    classic.score->currentValue = 700;
    Wait(6);
    EXPECT_EQ(Text("Level/Number"), "2");
    EXPECT_TRUE(Reaches("Result/Window/Contents/Retry"));
}

}  // namespace

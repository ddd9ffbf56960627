/*
 * Plays single stages through the taps a player makes, and checks what the screen, the save record
 * and the reports then say. A test starts a stage with a set number of shots, often sets a stock
 * in the record, fires, and answers the windows that open. A result begins with 4 for a clear or 5
 * for a loss; then come the stage, the stars, the shots left and the shots the stage began with. A
 * second fixture taps at random and checks that the player can still get out of whatever state
 * that leads to.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/scene/scene_manager2.h"
#include "engine/device/random.h"
#include "engine/storage/database.h"
#include "playthrough/road.h"

namespace {

using testing::ElementsAre;

constexpr char kRetry[] = "Result/Window/Contents/Retry";
constexpr char kContinue[] = "Continue/Window/Yes";
constexpr char kGiveUp[] = "Continue/Window/No";
constexpr char kUseBreakBubble[] = "UseBreakBubble/Window/Yes";
constexpr char kPayDiamonds[] = "ItemOffer/Window/Yes";

class StagePlay : public Road {
protected:
    // The button alone would not do, for a cleared stage has it in its result window too.
    bool IsGameOver() { return Reaches(kRetry) && game->Look().ShowsSprite("game_over_logo"); }
};

TEST_F(StagePlay, TheShotsLeftAtTheClearEarnTheStars) {
    // Hit spends a shot, so the stage starts with one more than should be left. The pairs stand on
    // both sides of each limit: 8 left earns three stars and 7 two, 5 still earns two and 4 only
    // one.
    for (const auto& [left, stars] : {std::pair{8, 3}, {7, 2}, {5, 2}, {4, 1}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << left << " shots left");
        StartStage(left + 1);
        const int lives = Record().chancePoint;
        Hit();

        EXPECT_EQ(StarsShown(), stars);
        EXPECT_TRUE(game->Look().ShowsSprite("clear_logo"));
        EXPECT_EQ(Record().chancePoint, lives + 1);
        EXPECT_THAT(Results(), ElementsAre(Numbers{4, 3, stars, left, left + 1}));
    }
}

TEST_F(StagePlay, TheThirdStarsBandIsEmptyWithEightShotsOrFewer) {
    // The clearing shot counts too: from 8 shots at most 7 can be left, which earns two stars, so
    // the third band has no width. From 9 shots 8 can be left, and the band appears.
    for (const auto& [shots, width] : {std::pair{3, 0.f}, {8, 0.f}, {9, 1.f}}) {
        SCOPED_TRACE(testing::Message() << shots << " shots");
        StartStage(shots);
        game->Step(engine::Time::kStepsPerSecond);
        const StarGauge& third = *Stage().starGauge3;
        EXPECT_NEAR(third.starGaugePrefab->transform().Scale().x, width, 0.01f);
    }
}

TEST_F(StagePlay, ADiamondSentToTheStageIsKeptAndReported) {
    StartStage(9);
    Record().diamondPoint = 4;
    Stage().object().Send("GetDiamond");
    EXPECT_EQ(Record().diamondPoint, 5);
    // Read from the file while the game still runs, so a gain kept only in memory fails the test.
    // A missing row leaves 0 and fails it too.
    int saved = 0;
    engine::Database(SaveFile())
        .ForEachRow("SELECT Data FROM Tbl_Data_Int WHERE Id = 13", {},
                    [&](const engine::Database::Row& row) { saved = row.Int("Data"); });
    EXPECT_EQ(saved, 5);
    game->Settle();
    EXPECT_THAT(ItemReports(), ElementsAre(Numbers{21, 2, 3, 4, 5, 0}));  // Stage 3, diamonds 4 to 5.
}

TEST_F(StagePlay, ATicketBoughtAtTheOfferPlaysOnWithEightShots) {
    StartStage(1);
    Miss();
    // No ticket is in stock, so this press leads to the store. The purchase only puts a ticket in
    // the record, and the second press of the same button spends it.
    Press(kContinue);
    game->Step(20 * engine::Time::kStepsPerSecond);  // Longer than the countdown, which waits for the store.
    Press("SystemStore/Content/Buy");
    EXPECT_EQ(Record().continuePoint, 1);

    Press(kContinue);
    EXPECT_EQ(Text("Shots/Number"), "8");
    Hit();
    EXPECT_EQ(StarsShown(), 2);
    // The loss is reported although the player then plays on. In the clear, 7 of the 8 added shots
    // are left, while the last number is still the single shot the stage began with.
    EXPECT_THAT(Results(), ElementsAre(Numbers{5, 3, 0, 0, 1}, Numbers{4, 3, 2, 7, 1}));
    EXPECT_THAT(ItemReports(), testing::Contains(Numbers{3, 1, 3, 1, 0, 0}));
}

TEST_F(StagePlay, AnOfferDeclinedOrLeftToRunOutEndsTheStageAndARetryCostsALife) {
    StartStage(1);
    Miss();
    Press(kGiveUp);
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_TRUE(IsGameOver());

    Press(kRetry);
    EXPECT_EQ(Record().chancePoint, 4);
    Miss();
    // The offer must still stand after eight seconds; Await then lets it run out without a tap.
    game->Step(8 * engine::Time::kStepsPerSecond);
    EXPECT_TRUE(Reaches(kContinue));
    Await(kRetry);
    EXPECT_TRUE(IsGameOver());
    EXPECT_THAT(Results(), ElementsAre(Numbers{5, 3, 0, 0, 1}, Numbers{5, 3, 0, 0, 1}));
}

TEST_F(StagePlay, ALossByTheFieldMakesNoOfferAndWithoutALifeTheRetrySellsSome) {
    StartStage(9, "-----;----a");
    Record().chancePoint = 0;
    Record().diamondPoint = 1;
    Hit();
    EXPECT_FALSE(Reaches(kContinue));
    // With no life left the first retry brings the offer, and the game over is still there once it
    // is paid. One diamond turns 0 lives into 5, and the second retry takes one, which leaves 4.
    Press(kRetry);
    Press(kPayDiamonds);
    EXPECT_TRUE(IsGameOver());

    Press(kRetry);
    EXPECT_EQ(Text("Shots/Number"), "9");
    EXPECT_EQ(Record().chancePoint, 4);
    EXPECT_THAT(Results(), ElementsAre(Numbers{5, 3, 0, 8, 9}));
    EXPECT_THAT(ItemReports(), ElementsAre(Numbers{5, 0, 0, 0, 5, 1}));
}

TEST_F(StagePlay, ABreakBubbleIsBoughtAndBreaksWhatNoColourCould) {
    StartStage(9, "-----a-----");
    Record().diamondPoint = 2;
    // The stock is empty, so the first Yes leads to an offer of three bubbles for two diamonds.
    // The second Yes then spends one, 3 to 2, as the last report says.
    Press("Hud/BreakBubble");
    Press(kUseBreakBubble);
    Press(kPayDiamonds);
    Press(kUseBreakBubble);
    Press("Hud/BreakBubble");
    EXPECT_FALSE(Reaches(kUseBreakBubble)) << "one is armed already";

    Hit();
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_THAT(ItemReports(), ElementsAre(Numbers{11, 0, 0, 0, 3, 2}, Numbers{11, 1, 3, 3, 2, 0}));
}

TEST_F(StagePlay, EachOfferAsksItsOwnQuestionAndEachCountdownStartsFull) {
    const struct {
        const char* country;
        const char* moreShots;
        const char* goOn;
    } languages[] = {
        {"US", "Do you increase 8 bubble?", "Do you want to continue?"},
        {"JP", "バブルを8個増やしますか？", "コンティニューしますか？"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.country);
        settings = fmt::format("[device]\ncountry = \"{}\"\n", language.country);
        std::filesystem::remove(folder /
                                "data/prefs.json");  // The country chooses the language only at first.
        StartStage(1);
        // With a ticket in stock, Continue plays on without the store. Declining the first window
        // leaves the ticket unspent for the second.
        Record().continuePoint = 1;
        Press("Hud/MoreShots");
        EXPECT_EQ(Text("Continue/Window/Text"), language.moreShots);
        Press(kGiveUp);

        const engine::Sprite& ring = *Stage().countDown->backSprite;
        Miss();
        Await(kContinue);
        EXPECT_EQ(Text("Continue/Window/Text"), language.goOn);
        const float first = ring.fillAmount;
        game->Step(engine::Time::kStepsPerSecond / 2);
        Press(kContinue);
        for (int shot = 0; shot < 8; ++shot)
            Miss();
        Await(kContinue);
        EXPECT_EQ(Text("Continue/Window/Text"), language.goOn);
        EXPECT_NEAR(ring.fillAmount, first, 0.05f) << "the second countdown starts as full as the first";
    }
}

TEST_F(StagePlay, MoreShotsDeclinedWithTheLastOneInTheAirLetItDecide) {
    StartStage(1);
    // Fires without waiting for the shot to land, so the window opens over a shot in flight. That
    // shot must still clear the stage: none left, one star.
    game->Tap({0, 100});
    game->Press("Hud/MoreShots");
    Press(kGiveUp);
    EXPECT_EQ(StarsShown(), 1);

    StartStage(1);
    game->Tap({-215, 269});
    game->Press("Hud/MoreShots");
    game->Step(60);
    Press(kGiveUp);
    Await(kContinue);
    // The loss is reported while the new offer is still unanswered. The clear above is not in the
    // list, which starts afresh with each stage.
    EXPECT_THAT(Results(), ElementsAre(Numbers{5, 3, 0, 0, 1}));
}

TEST_F(StagePlay, NoDoubleTapPaysTwice) {
    struct Case {
        std::vector<const char*> approach;
        const char* button;
        int SaveData::Data::*purse;
    };
    const std::vector<Case> cases{
        {{"Hud/MoreShots"}, kContinue, &SaveData::Data::continuePoint},
        {{"Hud/BreakBubble"}, kUseBreakBubble, &SaveData::Data::starBubblePoint},
        {{"Hud/Pause"}, "Menu/Window/Contents/Retry", &SaveData::Data::chancePoint},
        {{"Hub/Toggle", "Shop/Button", "LifeUp/Buy"}, kPayDiamonds, &SaveData::Data::diamondPoint},
    };
    for (const auto& [approach, button, purse] : cases) {
        for (const int gap : {0, 4, 12}) {
            SCOPED_TRACE(testing::Message() << button << ", " << gap << " steps apart");
            StartStage(9);
            Record().*purse = 5;
            for (const char* step : approach) {
                Press(step);
                game->Step(10);
            }
            // Copied before the first tap, since the button may be gone when the second tap lands
            // on the same spot.
            const engine::Vec2 at = game->Look().FindButton(button)->at;
            game->Tap(at);
            game->Step(gap);
            game->Tap(at);
            game->Settle();
            EXPECT_EQ(Record().*purse, 4);
            // A retry starts again with nine shots and the added shots only raise the count, so
            // fewer than nine means that a tap reached the field.
            EXPECT_GE(Stage().restTouch(), 9) << "the second tap fired";
        }
    }
}

TEST_F(StagePlay, TheGearMenusButtonsDoNotFireWhileTheyFoldAway) {
    StartStage(9);
    Press("Hub/Toggle");
    game->Step(10);
    game->Tap(game->Look().FindButton("Hub/Toggle")->at);
    game->Press("Notification/Button");
    EXPECT_EQ(Stage().restTouch(), 9);
}

/// Taps whatever can be tapped, without waiting for any motion or turn to end.
class HastyPlayer : public Road {
protected:
    void Move() {
        std::vector<drive::Look::Button> buttons = game->Look().buttons;
        // Back would leave the play, and the rest of the round reads the stage.
        std::erase_if(buttons, [](const auto& button) { return button.path.ends_with("/Back"); });
        if (buttons.empty() || dice.Range(0, 3) == 0) {
            game->Tap({dice.Range(-200.0f, 200.0f), 230});
        } else {
            const drive::Look::Button button = dice.Pick(buttons);
            // A tap may add shots, but a lower count means that it went through the button to the
            // field.
            const int shots = Stage().restTouch();
            game->Tap(button.at);
            trail += "\n" + button.path;
            EXPECT_GE(Stage().restTouch(), shots) << "a tap on a button fired:" << trail;
        }
        game->Step(dice.Pick(std::array{0, 1, 3, 8, 16, 30}));
        if (SceneManager2::instance->IsFading())
            game->Settle();
    }

    /// Closes window after window, and tells whether that led back to the play or on to its result.
    bool FindsTheWayOut() {
        // In order of preference: each pass presses the first of these names that is within reach.
        constexpr std::array kWaysOut{"Cancel", "OK", "No", "Close", "Resume", "Gear/Filter"};
        for (int window = 0; window < 8; ++window) {
            game->Settle();
            game->Step(90);
            if (const auto* way = std::ranges::find_if(kWaysOut, [&](auto name) { return Reaches(name); });
                way != kWaysOut.end())
                game->Press(*way);
        }
        // After a result the field must stay stopped; in play neither flag may be left set, and a
        // shot must remain.
        if (Stage().resultFlag)
            return Reaches(kRetry) && Field().stopFlag;
        return !Field().stopFlag && !Field().stopGearFlag && Reaches("Hud/Pause") && Stage().restTouch() > 0;
    }

    // The fixed seed repeats the same rounds in each run, so a failure comes back with the same
    // trail.
    engine::RandomStream dice{6};
    std::string trail;
};

TEST_F(HastyPlayer, NeverFiresByAButtonAndIsNeverLeftWithAPausedField) {
    const std::array layouts{kOneShot, "1111111111+----------a", "-----;----a"};
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        StartStage(dice.Range(1, 4), dice.Pick(layouts));
        for (int* stock : {&Record().chancePoint, &Record().continuePoint, &Record().starBubblePoint,
                           &Record().diamondPoint})
            *stock = dice.Range(0, 3);
        trail.clear();
        for (int moves = dice.Range(4, 40); moves > 0; --moves)
            Move();
        EXPECT_TRUE(FindsTheWayOut()) << "round " << round << ", after" << trail;
    }
}

}  // namespace

/*
 * Plays whole stretches of the stage modes by taps: the tutorial, replays, lives, items, the step
 * to the next world and endless runs. Each test sets up its own stage table and save record, plays
 * with Hit and Miss, and compares the record with the reports sent to the server. Since one Hit
 * clears a stage, the shots left, and with them the stars, can be worked out beforehand.
 */
#include "playthrough/road.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNext[] = "Result/Window/Contents/Retry";
constexpr char kBack[] = "Result/Window/Contents/Back";
constexpr char kStart[] = "ReadyWindow/Window/Start";
constexpr char kPayDiamonds[] = "ItemOffer/Window/Yes";

// Cells whose bubble isn't shown are passed over, whatever colour they still hold.
int CountInField(const BubbleManager& field, Kind kind) {
    return static_cast<int>(std::ranges::count_if(field.grid.Cells(), [&](Cell cell) {
        return field.At(cell).IsShown() && field.At(cell).bubbleColor == kind;
    }));
}

TEST_F(Road, ANewPlayerIsCoachedThroughTwoStagesAndFindsThemAgainAfterARestart) {
    // Unlike kOneShot, this layout has two bubbles in the corner where Miss lands, so that shot
    // makes a group of three, as the first message asks.
    UseStages(Stages(10, 9, "11--1a1----"));
    StartOnMap(0);
    Press("Map/002");
    // No stage is cleared yet, so pressing the second one must not bring up the ready window.
    EXPECT_FALSE(Reaches(kStart));
    Press("Map/001");
    EnterStage();
    EXPECT_EQ(Record().chancePoint, 4);
    EXPECT_EQ(Text("Message/Text"), "Let's connect 3 or more bubbles.");
    Miss();
    EXPECT_EQ(Text("Message/Text"), "Let's drop the Mage manual.");
    Hit();
    EXPECT_EQ(Text("Message/Text"), "");

    Press(kNext);
    EXPECT_EQ(Scene(), "StageSelect000");
    EnterStage();
    EXPECT_EQ(Text("StageNumber"), "2");
    EXPECT_EQ(Text("Message/Text"), "Let's replace the bubble.");
    Press("Launcher/Swap");
    EXPECT_EQ(Text("Message/Text"), "");
    Hit();
    // Stage 1 took a Miss and a Hit, which leaves 7 of 9 shots and gives 2 stars. Stage 2 took one
    // Hit, which leaves 8 and gives 3.
    EXPECT_THAT(Results(), ElementsAre(Numbers{4, 1, 2, 7, 9}, Numbers{4, 2, 3, 8, 9}));
    EXPECT_THAT(Reported("insertUserAction", {"action_category"}),
                testing::IsSupersetOf({Numbers{1}, Numbers{2}}));
    game->Quit();

    Start().Press("Menu/Play");
    Press("Stages");
    EXPECT_THAT(Record().stageStars, ElementsAre(2, 3));
    EXPECT_EQ(Record().chancePoint, 5);
    Press("Map/003");
    EXPECT_TRUE(Reaches(kStart));
}

TEST_F(Road, AReplayKeepsTheBetterStarsAndGoesStraightOnToTheNextStage) {
    UseStages(Stages(10, 6));
    StartOnMap(4);
    Record().stageStars = {1, 1, 3, 1};
    Press("Map/003");
    EnterStage();
    Hit();
    Press(kNext);
    EXPECT_EQ(Text("StageNumber"), "4");
    Hit();
    // Both clears earn 2 stars. Stage 3 had 3 and keeps them, and stage 4 rises from 1 to 2.
    EXPECT_THAT(Record().stageStars, ElementsAre(1, 1, 3, 2));
    EXPECT_EQ(Record().chancePoint, 5);
    EXPECT_THAT(Results(), ElementsAre(Numbers{4, 3, 2, 5, 6}, Numbers{4, 4, 2, 5, 6}));
}

TEST_F(Road, WithNoLivesLeftTheStartSellsSomeAndADoubleTapSpendsOne) {
    UseStages(Stages(10, 9));
    StartOnMap(2);
    Record().chancePoint = 0;
    Record().diamondPoint = 1;
    Press("Map/003");
    Press(kStart);
    Press(kPayDiamonds);
    EXPECT_EQ(Scene(), "StageSelect000");

    game->Tap(game->Look().FindButton(kStart)->at);
    // Follows the first tap with no wait between them. If both counted, the five lives just bought
    // would be down to 3 and not 4.
    game->Tap({0, -192});
    Await("Hud/Pause");
    EXPECT_EQ(Record().chancePoint, 4);
    // One purchase outside a stage, hence stage 0: the lives go from 0 to 5 for one diamond.
    EXPECT_THAT(ItemReports(), ElementsAre(Numbers{5, 0, 0, 0, 5, 1}));
}

TEST_F(Road, EachItemIsBoughtChosenAndSpentOnOneStage) {
    struct Case {
        std::string entry;
        int category;
        std::optional<Kind> placed;
    };
    UseStages(Stages(40, 9));
    for (const auto& [entry, category, placed] : {Case{"AllColorBubble", 15, Kind::Wild},
                                                  {"BombBubble", 14, Kind::Bomb},
                                                  {"SameColorBubble", 16, Kind::ColorBlaster},
                                                  {"Reflection", 17, std::nullopt}}) {
        SCOPED_TRACE(entry);
        // Reflection puts no bubble into the field, so it is known by its flag instead of by a
        // count.
        const auto isInPlay = [&, &placed = placed] {
            return placed ? CountInField(Field(), *placed) == 1 : Field().reflectFlag;
        };
        StartOnMap(30);
        Record().diamondPoint = 2;
        Record().chancePoint = 5;  // Each case spends two, which are kept.
        Press("Map/031");
        Press("DragPanel/" + entry);
        Press(kPayDiamonds);
        Press("DragPanel/" + entry);
        EnterStage();
        EXPECT_TRUE(isInPlay());

        Press("Hud/Pause");
        Press("Menu/Window/Contents/Retry");
        // The item was spent on the first try, so a retry of the same stage starts without it.
        EXPECT_FALSE(isInPlay());
        // Buying takes the stock from 0 to 3 for 2 diamonds, and use on stage 31 takes it from 3
        // to 2 at no price.
        EXPECT_THAT(ItemReports(),
                    ElementsAre(Numbers{category, 0, 0, 0, 3, 2}, Numbers{category, 1, 31, 3, 2, 0}));
    }
}

TEST_F(Road, TheHundredthStageOpensTheNextWorldAndTheDifficultStages) {
    UseStages(Stages(110, 9), Stages(10, 6));
    // With 99 stages cleared the hundredth can be played, and neither the mode button nor the next
    // world is there yet.
    StartOnMap(99);
    EXPECT_FALSE(Reaches("Hud/Mode") || Reaches("NextWorld"));
    Press("Map/100");
    EnterStage();
    Hit();
    Press(kNext);
    Press("ReadyWindow/Window/Close");
    EXPECT_TRUE(Reaches("Map/101") && Reaches("PrevWorld"));

    Press("Hud/Mode");
    Press("Map/001");
    EnterStage();
    EXPECT_EQ(Text("Message/Text"), "") << "the tutorial is for the Normal stages";
    Hit();
    Press(kBack);
    Await(kStart);
    EXPECT_THAT(SaveData::instance->stageStarsData.difficult, ElementsAre(2));
    EXPECT_EQ(Record().stageStars.size(), 100u);
    EXPECT_EQ(Record().continuePoint, 1);
    // The first difficult stage is reported as 2001, which keeps it apart from the Normal stage 1.
    // Its stars go into a list of their own, so the Normal one stays at 100.
    EXPECT_THAT(Results(), ElementsAre(Numbers{4, 100, 3, 8, 9}, Numbers{4, 2001, 2, 5, 6}));
}

TEST_F(Road, TheItemThatComesWithAStageIsKeptFromTheClearThatOpensIt) {
    UseStages(Stages(40, 9));
    const struct {
        int opens;
        int SaveData::Data::*gift;
        const char* sprite;
    } items[] = {{5, &SaveData::Data::allColorBubblePoint, "block_19_1"},
                 {10, &SaveData::Data::bombBubblePoint, "block_18_1"},
                 {20, &SaveData::Data::sameColorBubblePoint, "block_22_1"},
                 {30, &SaveData::Data::reflectionPoint, "reflect"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.opens);
        const auto clearTheStageBefore = [&] {
            // For the item of stage 5, three stages are cleared and "Map/004" is played, whose
            // clear opens stage 5.
            StartOnMap(item.opens - 2);
            Press(fmt::format("Map/{:03}", item.opens - 1));
            EnterStage();
            Hit();
        };

        // Killed at the result, before the map could show the stage opening.
        clearTheStageBefore();
        Start();
        EXPECT_EQ(Record().*item.gift, 1);

        // Gone on to the map, which shows it and gives nothing more.
        clearTheStageBefore();
        Press(kNext);
        Await("UnlockWindow/Window/OK");
        EXPECT_TRUE(game->Look().ShowsSprite(item.sprite));
        // StartOnMap set the stars back but not the stock, so the second clear opened the stage
        // again and added one to the gift from the first. A gift from the map as well would make
        // 3.
        EXPECT_EQ(Record().*item.gift, 2);
    }
}

TEST_F(Road, AnEndlessRunCarriesItsScoreAndSendsItAtALossAndAtTheEnd) {
    const auto scores = [this] { return Reported("insertUserScore", {"user_value01", "user_value02"}); };
    // Two stages of one shot each: a Hit clears a stage, a Miss loses it, and the second clear
    // ends the run.
    UseStages(Stages(2, 1));
    Start().Press("Menu/Play");
    Press("Endless");
    Hit();
    Press(kNext);
    const int first = std::stoi(Text("Hud/Score/Number"));
    EXPECT_GT(first, 0);
    EXPECT_THAT(scores(), IsEmpty());

    Miss();
    Press("Continue/Window/No");
    Press(kNext);
    EXPECT_EQ(Text("StageNumber"), "2");
    Hit();
    Press(kNext);
    EXPECT_EQ(Text("StageNumber"), "1");
    EXPECT_EQ(Text("Hud/Score/Number"), "0");

    // The loss on stage 2 sends the score carried over from stage 1. The run then goes on from
    // that score, and an equal clear doubles it by the end.
    EXPECT_THAT(scores(), ElementsAre(Numbers{first, 2}, Numbers{2 * first, 2}));
    EXPECT_THAT(Record().localScoreList, ElementsAre(testing::Field(&RankRow::point, 2 * first),
                                                     testing::Field(&RankRow::point, first)));
    // An endless run leaves the stage mode alone: it reports no results, earns no stars and takes
    // no life, even for the loss.
    EXPECT_THAT(Results(), IsEmpty());
    EXPECT_THAT(Record().stageStars, IsEmpty());
    EXPECT_EQ(Record().chancePoint, 5);

    Start();
    EXPECT_THAT(SaveData::instance->GetScore(), testing::SizeIs(2));
}

}  // namespace

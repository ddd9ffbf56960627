/*
 * Plays rewarded videos through the game's own buttons and checks what each one leaves behind:
 * lives, shots, the day's count, the saved record and the reports sent. The fixture brings the
 * game to one of two starting points, a map with a chosen number of lives or a stage whose offer
 * is showing. The tests press on from there and step the game by hand, so a video can be closed
 * early, or its scene replaced, at a chosen moment.
 */
#include "core/scene/scene_manager2.h"
#include "engine/video/rewarded_video.h"
#include "playthrough/road.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSecond = engine::Time::kStepsPerSecond;

/// A service that has nothing to show until it is told so.
struct SlowService : engine::VideoService {
    // Keeps the callback unanswered, so that the test decides when a video has loaded.
    void Load(const std::string&, Report report) override { loads.push_back(report); }
    void Show(Report) override { ++shows; }

    std::vector<Report> loads;
    int shows = 0;
};

class Video : public Road {
protected:
    void StartWithLives(int lives) {
        StartOnMap(0);
        EXPECT_FALSE(Reaches("VideoHud/Video")) << "the lives are full";
        // Lowered only in the live record and after the map is open, which is why the check above
        // still sees full lives.
        Record().chancePoint = lives;
    }

    /// Builds the scene again until the rare offer comes up.
    void StartWithOffer(const std::string& scene) {
        UseStages(Stages(20, 10));
        options.stage = 15;
        Start(scene);
        // Chance decides whether the offer comes up; the limit of 300 keeps an offer that stays
        // away from hanging the test.
        for (int tries = 0; tries < 300 && !Reaches("Watch"); ++tries) {
            engine::Scenes::Load(scene);
            game->Settle();
        }
        ASSERT_TRUE(Field().stopFlag);
    }

    void WatchToTheEnd() {
        Press("Watch");
        // A close after four seconds still counts as early in these tests, so the wait is five,
        // with two steps over.
        game->Step(5 * kSecond + 2);
    }

    std::vector<Numbers> Reports() {
        return Reported("insertUserAction",
                        {"action_category", "action_state01", "action_state02", "action_state03",
                         "user_state01", "user_state02", "user_state03"});
    }

    /// The lives, the videos towards the next one and today's videos, as a crash would leave them.
    static Numbers Saved() {
        // Loading overwrites the record in memory, so the live one is copied first and put back by
        // the exchange; otherwise a look at the file would undo what a test has set only in
        // memory.
        const SaveData::Data live = Record();
        SaveData::instance->Load();
        const SaveData::Data saved = std::exchange(Record(), live);
        return {saved.chancePoint, saved.videoAdsHeartNum, saved.videoAdsDaily};
    }
};

TEST_F(Video, AFinishedOneGivesALifeFiveTimesADay) {
    StartWithLives(2);
    Record().diamondPoint = 7;
    std::vector<Numbers> reports;
    for (int today = 1; today <= 5; ++today) {
        Record().chancePoint = 2;
        Press("VideoHud/Video");
        WatchToTheEnd();
        // The video is on disk as one towards the next life before the gauge is full; OK then
        // turns 2 lives and 1 video into 3 and 0.
        EXPECT_THAT(Saved(), ElementsAre(2, 1, today));
        EXPECT_EQ(Text("VideoWindow/Window/Caption"), "Complete!");
        EXPECT_THAT(game->Look().buttons, IsEmpty()) << "while the gauge fills";

        Press("LifeWindow/Window/OK");
        EXPECT_THAT(Saved(), ElementsAre(3, 0, today));
        // The 2 is the lives before the gift and the 7 the diamonds; only the day's count changes
        // from round to round.
        reports.push_back({120, 1, 1, 2, 5, today, 7});
    }
    EXPECT_EQ(Reports(), reports);
    EXPECT_TRUE(Reaches("Hud/Shop"));
    EXPECT_FALSE(Reaches("VideoHud/Video"));
}

TEST_F(Video, OneClosedEarlyGivesNothingAndTheNextIsReady) {
    StartWithLives(2);
    Press("VideoHud/Video");
    Press("Watch");
    game->Step(4 * kSecond);
    Press("SystemVideo/Content/Close");
    Press("Watch");
    ASSERT_TRUE(Reaches("SystemVideo/Content/Close"));
    game->Key(engine::Key::Back);
    game->Step(8 * kSecond);

    EXPECT_TRUE(Reaches("Watch"));
    EXPECT_EQ(Record().chancePoint, 2);
    EXPECT_EQ(Record().videoAdsDaily, 0);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Video, ATapWithNoneLoadedOnlyAsksForOne) {
    static SlowService service;
    StartWithLives(2);
    engine::RewardedVideo::SetService(service = {});
    engine::RewardedVideo::Show();
    Press("VideoHud/Video");
    Press("Watch");
    Press("Watch");
    ASSERT_EQ(service.loads.size(), 2u);
    EXPECT_THAT(Text("Loading/Text"), testing::StartsWith("Loading."));

    service.loads.front()(engine::VideoEvent::Loaded);
    game->Step(4 * kSecond);
    EXPECT_EQ(Text("Loading/Text"), "");
    EXPECT_EQ(service.shows, 1);
    Press("Watch");
    EXPECT_EQ(service.shows, 2);
}

TEST_F(Video, ALifeEarnedAfterItsSceneHasGoneIsKeptForTheNextGauge) {
    StartWithLives(2);
    Press("VideoHud/Video");
    Press("Watch");
    SceneManager2::instance->Load("ModeSelect");
    game->Step(8 * kSecond);
    EXPECT_TRUE(Reaches("Stages"));
    EXPECT_THAT(Saved(), ElementsAre(2, 1, 1));
    EXPECT_THAT(Reports(), ElementsAre(Numbers{120, 1, 1, 2, 5, 1, Record().diamondPoint}));

    Press("Stages");
    Press("VideoHud/Video");
    // No second video is watched: the one kept on disk fills the gauge, and today's count stays at
    // 1.
    game->Step(3 * kSecond);
    Press("LifeWindow/Window/OK");
    EXPECT_THAT(Saved(), ElementsAre(3, 0, 1));
}

TEST_F(Video, AShotEarnedAfterItsStageHasGoneIsHarmless) {
    StartWithOffer("Stage");
    Press("Watch");
    SceneManager2::instance->Load("ModeSelect");
    game->Step(8 * kSecond);
    EXPECT_TRUE(Reaches("Stages"));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Video, InAStageAFinishedOneGivesAShotAndPlayGoesOn) {
    for (const char* scene : {"Stage", "Endless"}) {
        SCOPED_TRACE(scene);
        StartWithOffer(scene);
        WatchToTheEnd();
        EXPECT_THAT(Reports(),
                    ElementsAre(Numbers{121, 1, 0, Record().chancePoint, 5, 1, Record().diamondPoint}));
        EXPECT_EQ(Record().videoAdsDaily, 0);
        // One shot more than the 10 that are left without a reward; the miss below takes it back
        // to 10, which shows that play has resumed.
        EXPECT_EQ(Stage().restTouch(), 11);
        game->Step(kSecond);
        Miss();
        EXPECT_EQ(Stage().restTouch(), 10);
    }
}

TEST_F(Video, InAStageOneClosedEarlyGivesNothingAndPlayGoesOn) {
    StartWithOffer("Stage");
    Press("Watch");
    Press("SystemVideo/Content/Close");
    Press("Reward/Window/Close");
    game->Step(6 * kSecond);
    EXPECT_EQ(Stage().restTouch(), 10);
    Miss();
    EXPECT_EQ(Stage().restTouch(), 9);
    EXPECT_THAT(Reports(), IsEmpty());
}

}  // namespace

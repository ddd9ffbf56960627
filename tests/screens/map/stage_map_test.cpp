/*
 * Plays the stage map on a made-up stage table: how far it scrolls, its worlds and modes, buying
 * and choosing items, lives, and the opening of a new stage. Launch starts the game and then
 * replaces the table and the stars; Enter loads the map, which is built from them. Whatever a test
 * wants the map to start with therefore goes between those two calls. The table, the mode, the
 * chosen items and the record are reached through static members, not through the scene.
 */
#include <fmt/format.h>

#include <array>
#include <set>
#include <utility>

#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/scene/scenes.h"
#include "play/field/bubble_manager.h"
#include "play/stage/stage_mode_manager.h"
#include "screens/map/stage_select_manager.h"
#include "support/play.h"

namespace {

using engine::Vec2;
using Mode = WorldManager::Mode;
using testing::ElementsAre;

constexpr const char* kMap = "StageSelect000";
constexpr int kSecond = engine::Time::kStepsPerSecond;

// Gives each stage the same two strings, so 3 stages make 6 entries and 0 stages an empty table.
StageTable TableOf(int stages) {
    StageTable table;
    for (int stage = 0; stage < stages; ++stage)
        table.insert(table.end(), {"20", "1a122"});
    return table;
}

class StageMap : public support::Play {
protected:
    /// A new launch, on the title, with that many Normal stages cleared with two stars each.
    void Launch(int cleared, int total = 999) {
        // Comes first, as Record() reads the save data of the running game.
        Start();
        StageDataExtra::Replace(StageDataExtra{total, TableOf(total), 100, TableOf(100)});
        Record().stageStars.assign(static_cast<size_t>(cleared), 2);
    }

    void Enter() {
        engine::Scenes::Load(kMap);
        game->Step(2);
        game->Settle();
    }

    void Open(int cleared, int total = 999) {
        Launch(cleared, total);
        Enter();
    }

    /// Stores a first clear of the stage as play does, comes back to the map, and waits for the next stage to
    /// open.
    void OpenAfterClearing(int stage) {
        // Leaves the stage itself uncleared, so that the save on the next line is its first clear
        // and brings its gift.
        Open(stage - 1);
        StageModeManager::SaveStarData(stage, 2);
        // Worlds count from 0 and hold 100 stages: after stage 99 this gives world 0, after stage
        // 100 world 1, where stage 101 is.
        WorldManager::SetWorldNumber(stage / WorldManager::kStagesPerWorld);  // That of the next stage.
        WorldManager::SetStageNumber(stage + 1);
        // Asked for before the map loads, as the map acts on it when it opens.
        StageSelectManager::SetNextStageMotion();
        Enter();
        game->Step(4 * kSecond);
    }

    void Drag(Vec2 from, Vec2 to) {
        game->Down(from);
        game->Move(to);
        game->Step(10);
        game->Up(to);
        // Gives the map time to come to rest, so that a following look does not catch it moving.
        game->Step(kSecond);
    }

    /// The stages that a tap could reach now.
    std::set<int> StagesInReach() {
        std::set<int> stages;
        for (const auto& button : game->Look().buttons) {
            if (button.path.starts_with("UI/Map/"))
                stages.insert(std::stoi(button.path.substr(7)));
        }
        return stages;
    }

    /// Every stage met on the way from the world's foot to its head.
    std::set<int> WalkTheWorld() {
        // A turn far beyond the world's length, which stops at its foot.
        game->Wheel({0, 0}, -1000);
        game->Step(kSecond);
        std::set<int> stages;
        // A fixed count, enough for 100 stages. Once the head is reached, further drags add
        // nothing, as the set ignores stages met before.
        for (int drag = 0; drag < 32; ++drag) {
            stages.merge(StagesInReach());
            Drag({0, 200}, {0, -200});
        }
        return stages;
    }

    bool CanTap(std::string_view path) { return game->Look().FindButton(path) != nullptr; }

    std::string Text(std::string_view path) {
        // Kept in a local because FindLabel returns a pointer into it.
        const drive::Look look = game->Look();
        return look.FindLabel(path) ? look.FindLabel(path)->text : "";
    }

    // Gives the sprite's name, or an empty string when nothing is shown at that path, which is how
    // the tests say that a picture is absent.
    std::string Picture(std::string_view path) {
        const drive::Look look = game->Look();
        return look.FindSprite(path) ? look.FindSprite(path)->name : "";
    }

    static SaveData::Data& Record() { return SaveData::instance->data; }

    void TearDown() override {
        Play::TearDown();
        // The replaced table is static and would otherwise reach the tests that follow.
        StageDataExtra::Replace(std::nullopt);
    }
};

TEST_F(StageMap, ANewPlayerHasOneStageAndSpendsALifeOnIt) {
    Open(0);
    EXPECT_EQ(Picture("002/Face/Lock"), "frame_6_lock");
    EXPECT_EQ(Picture("Mode/Face"), "frame_6_lock2");
    EXPECT_FALSE(CanTap("Mode"));
    // A locked stage opens no window, so there is no Start to tap.
    game->Press("002");
    EXPECT_FALSE(CanTap("Start"));

    game->Press("001");
    EXPECT_EQ(Text("Ribbon/Title"), "Stage 1");
    const Vec2 start = game->Look().FindButton("Start")->at;
    // Two taps and a Back with no step between them must still start the stage once and spend one
    // life: 4 are left, not 3.
    game->Tap(start);
    game->Tap(start);
    game->Key(engine::Key::Back);
    game->Step(3 * kSecond);
    EXPECT_EQ(game->Look().scene, "Stage");
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);
    EXPECT_EQ(Record().chancePoint, 4);
}

TEST_F(StageMap, AWorldScrollsToEachOfItsStagesAndNoFurther) {
    struct Case {
        const char* what;
        int cleared, total, first, last;
        bool prev, next;
    };
    // The map opens on the world of the next stage to play: with 100 cleared that is 101, so 101
    // to 200. Where no next stage exists it stays on the last world that has stages: 200 of 200
    // still shows 101 to 200, and 450 stars on 104 stages show 101 to 104. NextWorld is missing
    // throughout, as nothing beyond has been opened.
    for (const Case& c : {Case{"a new record", 0, 999, 1, 100, false, false},
                          {"the first world done", 100, 999, 101, 200, true, false},
                          {"everything done", 999, 999, 901, 999, true, false},
                          {"a full last world done", 200, 200, 101, 200, true, false},
                          {"a row that is not full", 3, 23, 1, 23, false, false},
                          {"more stars than stages", 450, 104, 101, 104, true, false}}) {
        SCOPED_TRACE(c.what);
        Open(c.cleared, c.total);
        EXPECT_EQ(CanTap("PrevWorld"), c.prev);
        EXPECT_EQ(CanTap("NextWorld"), c.next);

        const std::set<int> stages = WalkTheWorld();
        // An ASSERT, because the next line reads the first element, which an empty set does not
        // have.
        ASSERT_EQ(std::ssize(stages), c.last - c.first + 1);
        EXPECT_EQ(*stages.begin(), c.first);
        EXPECT_TRUE(StagesInReach().contains(c.last));
    }
}

TEST_F(StageMap, AnEmptyTableGivesAMapThatCanBeLeft) {
    Launch(120, 0);
    // Asks for the opening of a next stage although the table has none, which the map must
    // survive.
    StageSelectManager::SetNextStageMotion();
    Enter();
    EXPECT_THAT(StagesInReach(), testing::IsEmpty());
    EXPECT_TRUE(CanTap("Back"));

    engine::Object::Find("UI")->Send("SetWednesdayWorld");
    Enter();
    game->Press("Mode");
    EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
}

TEST_F(StageMap, WorldsAndModesAreChangedByTheirButtons) {
    Open(103);
    // 103 stages with two stars each.
    EXPECT_EQ(Text("Stars/Count"), "206");
    EXPECT_EQ(Picture("103/Face/Frame"), "frame_6_2");
    EXPECT_EQ(Picture("103/Face/Frame/Star2"), "star_1");
    EXPECT_EQ(Picture("103/Face/Frame/Star3"), "star_0");
    game->Press("PrevWorld");
    EXPECT_EQ(Picture("001/Face/Frame"), "frame_6_1");
    game->Press("NextWorld");
    EXPECT_TRUE(CanTap("102"));

    // One cleared stage with three stars in the other mode, hence the count of 3 after the switch.
    SaveData::instance->stageStarsData.difficult = {3};
    game->Press("Mode");
    EXPECT_EQ(Picture("Background"), "bg_7");
    EXPECT_EQ(Text("Stars/Count"), "3");
    EXPECT_FALSE(CanTap("Back"));
    game->Press("001");
    EXPECT_EQ(Picture("Chest"), "frame_6_6");
    // Stage 001 is cleared, so its prize is gone; 002 is not, and still shows one.
    EXPECT_EQ(Picture("Prize/Item"), "");
    game->Press("Close");
    game->Press("002");
    EXPECT_EQ(Picture("Chest"), "frame_6_5");
    EXPECT_EQ(Picture("Prize/Item"), "ball");
    game->Press("Close");
    game->Press("Mode");
    EXPECT_TRUE(CanTap("104"));
}

TEST_F(StageMap, AnItemIsLockedThenBoughtThenChosen) {
    // With 8 cleared, stage 9 is next. The all-colour bubble came with stage 5, while the bomb
    // waits for stage 10 and stays locked even though the record holds one.
    Open(8);
    Record().bombBubblePoint = 1;
    Record().diamondPoint = 2;
    game->Press("009");
    game->Press("DragPanel/BombBubble");
    EXPECT_EQ(Picture("BombBubble/Lock"), "lock");

    game->Press("DragPanel/AllColorBubble");
    game->Press("Yes");
    EXPECT_EQ(Text("DragPanel/AllColorBubble/Title"), "x3");
    // Buying adds to the stock but does not choose the item; that takes another press.
    EXPECT_THAT(BubbleManager::itemUseFlag, testing::Each(false));

    game->Press("DragPanel/AllColorBubble");
    EXPECT_EQ(Picture("AllColorBubble/Check"), "check_mark");
    EXPECT_THAT(BubbleManager::itemUseFlag, ElementsAre(false, true, false, false));
    // Choosing spends nothing yet: the three are still there.
    EXPECT_EQ(Record().allColorBubblePoint, 3);
    game->Press("DragPanel/AllColorBubble");
    EXPECT_EQ(Picture("AllColorBubble/Check"), "");
    EXPECT_THAT(BubbleManager::itemUseFlag, testing::Each(false));
}

TEST_F(StageMap, WithoutALifeStartOffersFiveMore) {
    Open(0);
    Record().chancePoint = 0;
    // Shown in whole seconds, rounded down: 605 is 10 minutes and 5 seconds. The fraction keeps
    // the one step below from reaching 604.
    Record().addChanceTimer = 605.9f;
    Record().diamondPoint = 1;
    game->Step();
    EXPECT_EQ(Text("Lives/Timer"), "10:05");
    EXPECT_EQ(Picture("heart_1"), "");

    game->Press("001");
    game->Press("Start");
    game->Press("Yes");
    // Without a life, Start led to the offer and not into the stage, and accepting it stays on the
    // map.
    EXPECT_EQ(game->Look().scene, kMap);
    EXPECT_EQ(Text("Lives/Count"), "x5");
    EXPECT_EQ(Picture("heart_5"), "life");
}

TEST_F(StageMap, AStageOpensWithItsGiftAndThenItsReadyWindow) {
    struct Case {
        int stage;
        const char* sprite;
        std::array<int, 4> gifts;  ///< Given once, with the clear: the map only shows them.
    };
    // An empty sprite means that no unlock window comes up and the ready window follows at once,
    // as for 25 and 101. Stages 15 and 80 do show a window but add no goods.
    for (const Case& c : {Case{5, "block_19_1", {1, 0, 0, 0}},
                          {10, "block_18_1", {0, 1, 0, 0}},
                          {15, "stage_icon_3", {}},
                          {20, "block_22_1", {0, 0, 1, 0}},
                          {25, "", {}},
                          {30, "reflect", {0, 0, 0, 1}},
                          {80, "stage_icon_2", {}},
                          {101, "", {}}}) {
        SCOPED_TRACE(c.stage);
        OpenAfterClearing(c.stage - 1);
        EXPECT_EQ(Picture("UnlockWindow/Window/Item"), c.sprite);
        if (*c.sprite)
            game->Press("OK");
        EXPECT_EQ(Text("Ribbon/Title"), fmt::format("Stage {}", c.stage));
        EXPECT_TRUE(CanTap("Start"));
        const float stripShift = engine::Object::Find("DragPanel")->transform().Position().x;
        EXPECT_EQ(stripShift, c.stage >= 30 ? -100 : 0);
        SaveData::Data& record = Record();
        // The gifts are listed in this order. Each count is set to zero as it is read, and saving
        // that keeps the gift of stage 5 out of the sum for stage 10.
        EXPECT_EQ(
            (std::array{
                std::exchange(record.allColorBubblePoint, 0), std::exchange(record.bombBubblePoint, 0),
                std::exchange(record.sameColorBubblePoint, 0), std::exchange(record.reflectionPoint, 0)}),
            c.gifts);
        SaveData::instance->Save();  // The next case counts anew.
    }
}

}  // namespace

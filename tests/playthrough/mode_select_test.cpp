/*
 * Drives the mode select screen in a launched game, checking which buttons lead in and out of it,
 * what the trip reports, and which scene and stage number a card sets. The fixture turns the
 * requests sent to "/collect" into short strings, so that a test can compare a whole visit at
 * once.
 */
#include "core/save/save_data.h"
#include "core/world/stage_data.h"
#include "engine/scene/scenes.h"
#include "support/play.h"

namespace {

using testing::UnorderedElementsAre;

class ModeSelect : public support::Play {
protected:
    /// Each screen view as its page, and each event as its category and action.
    std::vector<std::string> Reported() {
        std::vector<std::string> hits;
        for (const server::Request& hit : Sent("/collect"))
            hits.push_back(hit.Text("t") == "event" ? hit.Text("ec") + ' ' + hit.Text("ea") : hit.Text("cd"));
        return hits;
    }
};

TEST_F(ModeSelect, LiesBehindPlayAndReportsTheWayThereAndBack) {
    Start().Press("Play");
    EXPECT_EQ(engine::Scenes::LoadedName(), "ModeSelect");
    game->Press("Back");
    EXPECT_EQ(engine::Scenes::LoadedName(), "Title");
    // "Title" stands twice, for the launch and for the return. The order of the reports is left
    // open.
    EXPECT_THAT(Reported(),
                UnorderedElementsAre("Title", "Title Play", "ModeSelect", "ModeSelect Back", "Title"));

    game->Press("Play");
    game->Step(61);
    game->Key(engine::Key::Back);
    game->Settle();
    EXPECT_EQ(engine::Scenes::LoadedName(), "Title");
}

TEST_F(ModeSelect, EachCardOpensItsModeAtItsOwnStage) {
    const struct {
        std::string card;
        std::string scene;
        int stage;
    } cases[] = {{"Stages", "StageSelect000", 2}, {"Endless", "Endless", -1}};

    for (const auto& test : cases) {
        Start("ModeSelect");
        // An empty scene leaves the stage number as the card set it.
        engine::Scenes::Register(test.scene, [] {});
        SaveData::instance->data.stageStars = {3, 1, 2};
        // 40 is neither expected number, so a card that left the stage alone would fail in both
        // cases.
        StageData::stageNumber = 40;
        game->Press(test.card);
        EXPECT_EQ(engine::Scenes::LoadedName(), test.scene);
        EXPECT_EQ(StageData::stageNumber, test.stage) << test.card;
    }
}

}  // namespace

/*
 * Checks that the mode chosen in WorldManager decides which stage table, stars and numbers its
 * other calls use. The mode and stage number are static, so a test sets the mode first and then
 * the stage.
 */
#include "core/world/world_manager.h"

#include "core/global.h"
#include "core/save/save_data.h"
#include "support/play.h"

namespace {

using Mode = WorldManager::Mode;
using testing::ElementsAre;
using Worlds = support::Play;

TEST_F(Worlds, EachModeHasItsOwnTableStarsAndNumbers) {
    Start();
    // Entries count in pairs, the first of each being the number of shots, so five strings make
    // two stages and the last is ignored.
    StageDataExtra::Replace(
        StageDataExtra{.stage = {"20", "1", "21", "2", "odd one out"}, .difficultStage = {"30", "3"}});
    Event1StageData::data() = {"40", "4"};

    // The server's number is the stage plus an offset for the mode: stage 1 is 1, 2001, 5001 or
    // 10001.
    const struct {
        Mode mode;
        int stages;
        int shots;
        int asServer;
    } cases[] = {{Mode::Normal, 2, 20, 1},
                 {Mode::Difficult, 1, 30, 2001},
                 {Mode::Wednesday, 0, 0, 5001},
                 {Mode::Event1, 1, 40, 10001}};
    for (const auto& [mode, stages, shots, asServer] : cases) {
        WorldManager::worldMode = mode;
        // Still -1 although the round before set 1, so each mode keeps its own stage number.
        EXPECT_EQ(WorldManager::GetStageNumber(), -1);
        WorldManager::SetStageNumber(1);
        EXPECT_EQ(WorldManager::GetStageTotal(), stages);
        EXPECT_EQ(WorldManager::GetRestTouchTotal(1), shots);
        EXPECT_EQ(WorldManager::GetStageNumberAsServer(), asServer);
        WorldManager::SaveStarData({stages + 1}, 1, stages + 1);
    }
    game->Settle();
    const auto uploads = Sent("insertEventUserScore");
    ASSERT_EQ(uploads.size(), 1) << "only the event world's stars are uploaded";
    EXPECT_EQ(uploads[0].Text("user_value04"), "2");

    Start();
    // The loop ended in Event1, yet these are the stars of Normal: a start returns to that mode.
    EXPECT_THAT(WorldManager::GetStageStars(), ElementsAre(3));
    EXPECT_EQ(WorldManager::getStageStarsNumAll(), 3 + 2 + 1 + 2);
}

TEST_F(Worlds, ADebugDeviceHasEveryStageOpenUntilTheNextLaunch) {
    settings += "[debug]\ndevice_ids = [\"\", \"tester\"]\n";
    Start();
    StageDataExtra::Replace(StageDataExtra{.stage = {"20", "1", "21", "2"}, .difficultStage = {"30", "3"}});
    for (const char* ordinary : {"", "47163925840617"}) {
        Global::deviceId = ordinary;
        WorldManager::InitDebugDevice();
        EXPECT_FALSE(WorldManager::debugUser) << ordinary;
    }

    Global::deviceId = "tester";
    WorldManager::InitDebugDevice();
    EXPECT_TRUE(WorldManager::debugUser);
    EXPECT_THAT(WorldManager::GetStageStars(), ElementsAre(1, 1));
    game->Quit();
    Start();
    // The opened stars were never kept in the record.
    EXPECT_THAT(WorldManager::GetStageStars(), ElementsAre());
}

}  // namespace

/*
 * Prepares a save with known totals, restarts the game on it, and checks the record screen's
 * totals and which of its trophies are lit. The changes are made in the first run and carried over
 * by Quit, so the second launch reads them back from the save.
 */
#include "core/save/save_data.h"
#include "engine/scene/world.h"
#include "screens/record/trophy_index.h"
#include "support/play.h"

namespace {

using Records = support::Play;

TEST_F(Records, ShowTheTotalsAndLightExactlyTheTrophiesThatAreReached) {
    Start();
    SaveData::Data& data = SaveData::instance->data;
    // 25 hours read as one day and one hour, "1.01:00:0"; the last digit is left open because time
    // played goes on counting.
    data.playTime = 25 * 3600;
    data.loginTotal = 3;  // The next launch makes it 4.
    for (int stage = 1; stage <= 5; ++stage)
        SaveData::instance->StageSave(0, stage, 1);
    game->Quit();
    Start().Press("Menu/Record");

    drive::Look look = game->Look();
    EXPECT_TRUE(look.ShowsText("4") && look.ShowsText("5"));
    EXPECT_TRUE(std::ranges::any_of(look.labels,
                                    [](const auto& label) { return label.text.starts_with("1.01:00:0"); }));

    game->Press("Trophy");
    std::vector<std::string> won;
    const auto rows = engine::FindAll<TrophyIndex>();
    for (const TrophyIndex* row : rows) {
        // Full alpha marks a trophy as won: 25 hours, 4 logins and 5 stages light the rows up to
        // 20 hours, 3 logins and 5 stages.
        if (row->trophy->Alpha() == 1)
            won.push_back(row->titleText->Text());
    }
    EXPECT_EQ(rows.size(), 45);
    EXPECT_THAT(won, testing::ElementsAre("1 hour play", "3 hour play", "5 hour play", "7 hour play",
                                          "10 hour play", "15 hour play", "20 hour play", "3 logins",
                                          "3 stage clear", "5 stage clear"));

    game->Wheel({0, 0}, -100);
    game->Step(60);
    EXPECT_TRUE(game->Look().ShowsText("150 stage clear"));
    game->Press("Trophy");
    EXPECT_TRUE(game->Look().ShowsText("1 hour play"));
    game->Press("Back");
    EXPECT_EQ(game->Look().scene, "Title");
}

}  // namespace

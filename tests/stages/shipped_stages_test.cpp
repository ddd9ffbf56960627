/*
 * Loads the stages that ship with the game and checks their number, their soundness and that they
 * still match the hand-made source and can be won as recorded. The last test feeds the checker
 * faulty stages built on the spot, to show that it names what is wrong.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/file.h"
#include "play/stage/stage_mode_manager.h"
#include "stages/bot/range.h"
#include "stages/hand_made.h"
#include "stages/stage.h"

namespace stages {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ShippedStages, AreCompleteSoundAndStartWithTheHandMadeOnes) {
    const std::vector<Stage> stages = LoadStages(PLINKETT_ASSET_SOURCES);
    // Fatal, because the comparison below indexes into the stages.
    ASSERT_EQ(std::ranges::count(stages, Course::Normal, &Stage::course), kNormalStages);
    EXPECT_EQ(std::ranges::count(stages, Course::Difficult, &Stage::course), kDifficultStages);
    EXPECT_THAT(FaultsOf(stages), testing::IsEmpty());

    const std::vector<Layout> handMade =
        ReadHandMade(engine::ReadFile(PLINKETT_ASSET_SOURCES "/stages/hand_made.txt"));
    // The hand-made layouts must be the first stages, in the same order, so one index serves both
    // lists.
    for (size_t index = 0; index < handMade.size(); ++index)
        EXPECT_EQ(stages[index].layout, handMade[index])
            << "stage " << index + 1 << " needs generating again";
}

// This also fails when a rule of the field, or the order of its random draws, has changed.
TEST(ShippedStages, TheRecordedSeedsStillEarnThreeStars) {
    constexpr size_t kEvery = 7;
    const std::vector<Stage> stages = LoadStages(PLINKETT_ASSET_SOURCES);
    Range range;
    // Plays one stage in seven: indices 0, 7, 14 and so on.
    for (size_t index = 0; index < stages.size(); index += kEvery) {
        const Stage& stage = stages[index];
        // Holds back the shots that three stars need left over, so the recorded seed must clear
        // the stage with the rest.
        EXPECT_TRUE(range.Play(stage.layout, stage.threeStarSeed, stage.shots - StageModeManager::STAR_3_NUM))
            << "stage " << stage.Name();
    }
}

TEST(StageCheck, NamesTheStageAndTheCellOfEachFault) {
    // Everything but the given cells is empty, so a fault can come only from those or from the
    // shots.
    const auto stage = [](int number, int shots, const std::vector<std::pair<Cell, char>>& bubbles) {
        Layout layout(Grid().Cells().size(), '-');
        for (const auto& [cell, character] : bubbles)
            layout[Grid().IndexOf(cell)] = character;
        return Stage{Course::Difficult, number, shots, layout, 1};
    };
    // D1 is sound and must yield nothing. D2 repeats its layout with 61 shots and gives two
    // faults. In D3 the 'a' at (3, 6) does not touch the '+' at (4, 5), while the same 'a' at (5,
    // 6) in D1 does.
    EXPECT_THAT(
        FaultsOf({stage(1, 12, {{{4, 5}, '+'}, {{5, 6}, 'a'}}), stage(2, 61, {{{4, 5}, '+'}, {{5, 6}, 'a'}}),
                  stage(3, 20, {{{4, 5}, '+'}, {{3, 6}, 'a'}, {{0, 0}, '#'}, {{2, 10}, '+'}}),
                  stage(4, 20, {{{0, 0}, '1'}})}),
        ElementsAre(HasSubstr("D2 allows 61"), HasSubstr("D2 is the same as stage D1"),
                    HasSubstr("D3 cell (0, 0): '#' is no"), HasSubstr("D3 cell (3, 6): 'a' hangs"),
                    HasSubstr("D3 cell (2, 10): '+' is in the last"), HasSubstr("D4 has no collectible")));
}

}  // namespace
}  // namespace stages

/*
 * Plays the block mode by dragging the pair that the board itself hints at, then reads the clock,
 * the score, the goal and the result window. PlayHint makes one move and waits for the cascade,
 * and both tests are built on it. The first runs the clock out and retries, and the second plays a
 * layout until it is won.
 */
#include "blocks/block_mode_manager.h"
#include "playthrough/road.h"

namespace {

constexpr int kSecond = engine::Time::kStepsPerSecond;

class BlocksScene : public Road {
protected:
    static BlockModeManager& Mode() { return *engine::Ref(engine::FindFirst<BlockModeManager>()); }
    static BlockManager& Board() { return *Mode().blockManager; }
    static float RestTime() { return Board().timeGauge->restTime; }

    /// Drags the hinted pair, and waits for the cascade.
    void PlayHint() {
        // Two steps give the board time to offer a hint. With no hint, or once the result is
        // shown, there is nothing to drag, but time has still moved on, so a caller's loop makes
        // progress.
        game->Step(2);
        if (!Board().hintBlockA || Mode().resultWindow->IsShown())
            return;
        const auto onScreen = [](const Block& block) {
            return engine::Camera::MainView().ToScreen(block.transform().WorldPosition());
        };
        // Both ends of the drag are worked out or read before the pair is swapped, since the hint
        // may change with it.
        const engine::Vec2 to = onScreen(*Board().hintBlockB);
        game->Down(onScreen(*Board().hintBlockA));
        game->Move(to);
        game->Up(to);
        // The wait ends after 30 seconds of game time even if the board never comes to rest.
        for (int steps = 0; steps < 30 * kSecond && !Board().IsCalm(); ++steps)
            game->Step();
    }
};

TEST_F(BlocksScene, TheClockRunsFromTheFirstSwapToTheResult) {
    // Two seconds pass without a move and the clock still reads 100, so it does not start with the
    // scene.
    Start("Blocks").Step(2 * kSecond);
    EXPECT_EQ(RestTime(), 100);

    PlayHint();
    // The smallest match takes three blocks. Cascades may add more, so this is a lower bound.
    EXPECT_GE(Mode().score->currentValue, 3 * BlockModeManager::kBlockScore);

    Press("Pause");
    const float paused = RestTime();
    game->Step(3 * kSecond);
    EXPECT_EQ(RestTime(), paused);
    Press("Resume");

    // One second more than the full 100, so the clock is sure to run out.
    game->Step(101 * kSecond);
    EXPECT_EQ(Mode().resultWindow->resultLogo, Mode().gameOverLogo);
    Press("Result/Window/Contents/Retry");
    Await("Pause");
    EXPECT_EQ(Mode().score->currentValue, 0);
    EXPECT_EQ(RestTime(), 100);

    Press("Pause");
    Press("Menu/Window/Contents/Back");
    EXPECT_EQ(Scene(), "Title");
}

TEST_F(BlocksScene, ALayoutIsWonWhenItsPlatesAreGone) {
    UseStages(Stages(1, 10, "000121000"));
    options.stage = 1;
    Start("Blocks").Step(2);
    // The layout has three digits other than 0. The goal is 3 and not their sum of 4, so it counts
    // cells.
    EXPECT_EQ(Text("Goal/Number"), "3");

    // With the clock stopped, only the plates can end the game, however many of the 500 moves it
    // takes.
    Board().timeGauge->speed = 0;
    for (int moves = 0; moves < 500 && !Mode().resultWindow->IsShown(); ++moves)
        PlayHint();
    EXPECT_EQ(Text("Goal/Number"), "0");
    EXPECT_EQ(Mode().resultWindow->resultLogo, Mode().clearLogo);
    Press("Result/Window/Contents/Back");
    EXPECT_EQ(Scene(), "Title");
}

}  // namespace

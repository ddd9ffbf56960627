/*
 * Queues touches and keys in one go, then steps the engine and checks what the game is shown in
 * each step.
 */
#include "support/engine_test.h"

namespace {

using namespace engine;
using enum Touch::Phase;
using InputTest = support::EngineTest;

TEST_F(InputTest, QuickTapsAreSpreadOverStepsAndStrayEventsDropped) {
    for (const Touch& touch : {Touch{Moved}, Touch{Ended}, Touch{Began, {1, 0}}, Touch{Moved, {2, 0}},
                               Touch{Ended, {3, 0}}, Touch{Began, {4, 0}}, Touch{Began, {5, 0}}})
        Input::Queue(touch);

    // The move to 2 gets no step of its own, since the lift at 3 comes right after it. The press
    // at 5 comes while the one at 4 is still down and is dropped, so the last step finds the
    // finger resting at 4.
    for (const Touch& expected :
         {Touch{Began, {1, 0}}, Touch{Ended, {3, 0}}, Touch{Began, {4, 0}}, Touch{Stationary, {4, 0}}}) {
        Step();
        EXPECT_EQ(Input::CurrentTouch().value().phase, expected.phase);
        EXPECT_EQ(Input::CurrentTouch().value().position, expected.position);
    }
}

TEST_F(InputTest, AKeyIsDownForOneStep) {
    Input::Queue(Key::Back);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    EXPECT_FALSE(Input::KeyWentDown(Key::Menu));
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
}

}  // namespace

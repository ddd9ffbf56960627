/*
 * Draws debug lines across a blue wall and reads the colour in the middle of the window, and
 * compares what was logged, first with the debug flag on and then with it off.
 */
#include "framework/basic/debug.h"

#include "host/window.h"
#include "scenes/kit/node.h"
#include "support/debug_log.h"
#include "support/engine_test.h"

namespace {

class Diagnostics : public support::EngineTest {
protected:
    /// The red and the blue in the middle of the screen.
    std::pair<int, int> Middle() {
        window.Draw();
        const engine::Image frame = window.Renderer().Capture();
        const uint8_t* pixel = frame.At(frame.width / 2, frame.height / 2);
        return {pixel[0], pixel[2]};
    }

    support::DebugLog log;
    host::Window window{480, 854};
};

TEST_F(Diagnostics, AreSeenInADevelopmentBuildOnly) {
    constexpr engine::Color kRed{1, 0, 0};
    const std::pair red{255, 0};
    const std::pair blue{0, 255};
    engine::Sprite& wall = scenes::Node::Screen().AddSprite("Wall", "white", {0, 0}, {50, 50});
    wall.color = {0, 0, 1};

    Debug::LogWarning(42, &engine::Object::Create("Bow"));
    Debug::Assert(false);
    // The failed assertion adds no line of its own, so the warning stands alone.
    EXPECT_EQ(log.Take(), Lines{"42 (Bow)"});

    Debug::DrawLine({-1, 0, 0}, {1, 0, 0}, kRed, 0, true);
    EXPECT_EQ(Middle(), blue) << "the depth test puts it behind the wall";
    // Without the depth test the ray shows over the wall. It lasts 0.5 seconds, so it is still
    // there after 30 frames and gone after one more.
    Debug::DrawRay({0, -1, 0}, {0, 2, 0}, kRed, 0.5f);
    Step(30);
    EXPECT_EQ(Middle(), red);
    Step();
    EXPECT_EQ(Middle(), blue);

    Debug::isDebugBuild = false;
    Debug::LogError("unseen");
    // This would show over the wall too, so a middle that stays blue means it was never drawn.
    Debug::DrawLine({-1, 0, 0}, {1, 0, 0}, kRed);
    EXPECT_EQ(log.Take(), Lines{});
    EXPECT_EQ(Middle(), blue);
}

}  // namespace

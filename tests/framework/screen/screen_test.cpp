/*
 * Checks what the player sees of the screen: camera viewports fitted to an aspect ratio, an object
 * dragged by a finger or the mouse, and the debug overlay. Time passes only through explicit
 * steps, so positions and texts can be compared with worked values. The screen size, the editing
 * flag and the debug switch are static state outside the tests' own objects, which is why the
 * tests set them before they act.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "framework/basic/debug.h"
#include "framework/screen/adjust_aspect.h"
#include "framework/screen/aspect.h"
#include "framework/screen/draw_view.h"
#include "framework/screen/flick.h"
#include "support/play.h"

namespace {

using engine::Object;
using Harrowmere::Behaviour::Finger::Flick;
using Harrowmere::Behaviour::Profiler::DrawView;
using Phase = engine::Touch::Phase;

TEST(ScreenAspect, OneComponentFitsWhenEnabledOrEditedAndTheOtherEveryStep) {
    engine::Runtime runtime;
    engine::Application::SetScreenSize({1080, 2340});
    auto& once = Object::Create("Once").Add<engine::Camera>();
    auto& adjust = once.object().Add<Harrow::AdjustAspect>();
    auto& always = Object::Create("Always").Add<engine::Camera>();
    always.object().Add<Harrowmere::Behaviour::Camera::Aspect>().target = always;
    // The screen's ratio is 1080 / 2340 = 0.4615 and the fitted one 9 / 16 = 0.5625. The full
    // width is used, and the height shrinks to 0.4615 / 0.5625 = 0.8205.
    EXPECT_NEAR(once.viewport.height, 0.8205, 1e-4);

    engine::Application::SetScreenSize({1920, 1080});
    runtime.Step();
    // Outside editing this must not refit: the width stays 1, while the other camera, fitted by
    // the step, has narrowed to 0.5625 / (1920 / 1080) = 0.3164.
    adjust.ValuesEdited();
    EXPECT_NEAR(always.viewport.width, 0.3164, 1e-4);
    EXPECT_EQ(once.viewport.width, 1);

    adjust.SetEnabled(false);
    adjust.SetEnabled(true);
    EXPECT_EQ(once.viewport, always.viewport);

    engine::Application::SetEditing(true);
    // Equal sides ask for a square, which takes 1080 / 1920 = 0.5625 of the screen's width.
    adjust.width = adjust.height;
    adjust.ValuesEdited();
    EXPECT_NEAR(once.viewport.width, 0.5625, 1e-4);
}

class Flicking : public testing::Test {
protected:
    Flicking() {
        engine::Application::SetScreenSize({200, 200});  // A hundred to a unit of the world.
        flick.speed = 30;                                // Half of the way in each step.
        card.transform().MoveTo({0.25f, 0});
    }

    void Touch(Phase phase, float x) {
        engine::Input::Queue(engine::Touch{phase, {x, 0}});
        runtime.Step();
    }

    // With half of the way covered in each step, about a millionth of the distance is left after
    // twenty.
    void Wait() {
        for (int step = 0; step < 20; ++step)
            runtime.Step();
    }

    float CardX() const { return card.transform().WorldPosition().x; }

    engine::Runtime runtime;
    engine::Camera& camera = Object::Create("Camera").Add<engine::Camera>();
    Object& table = Object::Create("Table");
    Object& card = Object::Create("Card", &table);
    Flick& flick = card.Add<Flick>();
};

TEST_F(Flicking, TheObjectTrailsTheFingerAndIsLetGoOnceItIsUpAndThePivotHasArrived) {
    Touch(Phase::Began, -50);
    Wait();
    // The pivot has long arrived, but the finger is still down, so the card stays under it.
    EXPECT_EQ(card.Path(), "Table/Offset/Card");

    Touch(Phase::Moved, 50);
    Touch(Phase::Ended, 50);
    // The finger went 100 pixels, one unit, so the card heads from 0.25 to 1.25. Half of that is
    // covered by now; the next step adds half of the remaining 0.5 and gives 1.
    EXPECT_NEAR(CardX(), 0.75, 1e-4);

    Touch(Phase::Began, 0);
    EXPECT_NEAR(CardX(), 1, 1e-4) << "a new touch takes the pivot over without a jump";
    EXPECT_EQ(card.Path(), "Table/Offset/Card");

    // The position of the end counts as well: 100 pixels back from the touch at 0 take the card
    // from 1 to 0.
    Touch(Phase::Ended, -100);
    Wait();
    EXPECT_NEAR(CardX(), 0, 0.01);
    EXPECT_EQ(card.Path(), "Table/Card");
    EXPECT_EQ(table.Children().size(), 1);
}

TEST_F(Flicking, TheMouseIsFollowedOnlyWhileItsButtonIsHeld) {
    // Disabled, so that the component's own update does not compete with the calls to MouseFlick()
    // below.
    flick.SetEnabled(false);
    flick.mainCamera = camera;
    flick.speed = 1000;
    for (const auto& [phase, x] : {std::pair{Phase::Began, 0.0f}, {Phase::Moved, 50}, {Phase::Ended, 100}}) {
        Touch(phase, x);
        flick.MouseFlick();
    }
    // 0.25 plus the 50 pixels of the move. Following the last position too would give 1.25.
    EXPECT_NEAR(CardX(), 0.75, 1e-4);
    EXPECT_EQ(card.Path(), "Table/Card");
}

class DebugOverlay : public support::Play {
protected:
    ~DebugOverlay() override {
        // The switch and the listener are static and would otherwise carry over into later tests.
        Debug::isDebugBuild = engine::Application::IsDevelopmentBuild();
        engine::Log::SetListener({});
    }
};

TEST_F(DebugOverlay, NeedsBothTheSettingAndADevelopmentBuild) {
    Debug::isDebugBuild = true;
    Start();
    EXPECT_FALSE(Object::Find("Debug/Text"));

    Debug::isDebugBuild = false;
    settings += "[debug]\noverlay = true\n";
    Start();
    EXPECT_FALSE(Object::Find("Debug/Text"));
}

TEST_F(DebugOverlay, ShowsMemoryFrameRateAndTheLatestThirtyLinesWithoutWarnings) {
    Debug::isDebugBuild = true;
    settings += "[debug]\noverlay = true\n";
    Start().Step(2 * engine::Time::kStepsPerSecond);
    ASSERT_TRUE(Object::Find("Debug/Text"));

    std::string kept;
    // With this line, the 29 numbered ones and the error there are 31, one more than is shown, so
    // this oldest one goes. The warning takes up no place.
    Debug::Log("dropped");
    for (int line = 1; line < 30; ++line) {
        Debug::Log(line);
        kept += fmt::format("Log : {}\n", line);
    }
    Debug::LogWarning("ignored");
    Debug::LogError("last");
    engine::FindFirst<DrawView>()->Draw();

    EXPECT_THAT(
        Object::Find("Debug/Text")->Get<engine::Label>()->Text(),
        testing::MatchesRegex("Memory : [0-9]+ / [1-9][0-9]+ MB\nFPS : 60\n" + kept + "Error : last\n"));
}

}  // namespace

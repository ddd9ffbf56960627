/*
 * Steps the engine a counted number of frames, sixty to a second, then reads back the transform,
 * the panel's alpha and the notes written by the listening object. The static Tween calls act on
 * an object and report through a Message, while widget tweens are components that carry their own
 * style, delay and finish message.
 */
#include "engine/tween/widget_tween.h"
#include "engine/widgets/panel.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class TweenTest : public support::EngineTest {
protected:
    float X() const { return object.transform().Position().x; }

    // Stays above the message and the options, as members are initialised in this order and each
    // is built from the one before.
    Object& object = Listening("it");
    const Message done{object, "Done"};
    const TweenOptions oneSecond{.time = 1, .ease = Ease::Linear, .onComplete = done};
};

TEST_F(TweenTest, ItSetsOffFromWhereTheDelayLeftItAndTakesItsTimeFromTheSpeed) {
    Tween::MoveTo(object, {.x = 70}, {.speed = 120, .delay = 0.5f, .ease = Ease::Linear, .onComplete = done});
    Step(30);
    EXPECT_EQ(X(), 0);
    // The way is measured when the delay ends: 70 - 10 = 60 takes 30 frames at 120 a second, and
    // 29 of them reach 10 + 58 = 68.
    object.transform().MoveTo({10, 5});
    Step(29);
    EXPECT_NEAR(X(), 68, 1e-3);
    EXPECT_EQ(notes, Lines{});
    Step();
    EXPECT_EQ(object.transform().Position(), Vec3(70, 5, 0));
    EXPECT_EQ(notes, Lines{"it:done"});
    EXPECT_FALSE(Tween::IsRunning(object));
}

TEST_F(TweenTest, AnIdenticalOneIsDroppedAndAnotherReplacesOnlyItsKind) {
    Tween::RotateTo(object, {.z = 720}, {.time = 1.5f, .ease = Ease::Linear});
    for (int i = 0; i < 30; ++i) {
        // The equal request must not restart the move, or 30 frames could not cover half of the
        // way.
        Tween::MoveTo(object, {.x = 60}, oneSecond);
        Step();
    }
    EXPECT_NEAR(X(), 30, 1e-3);
    Tween::MoveTo(object, {.x = 0}, oneSecond);
    Step(30);
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_NEAR(object.transform().Angles().z, 480, 1e-2);
    Step(60);
    EXPECT_EQ(notes, Lines{"it:done"});
}

TEST_F(TweenTest, ItWaitsWhileInactiveAndNeverCompletesOnceStoppedOrDestroyed) {
    Object& doomed = Object::Create("doomed");
    Tween::MoveTo(doomed, {.x = 1}, oneSecond);
    doomed.Destroy();
    Tween::MoveTo(object, {.x = 60}, oneSecond);
    object.SetActive(false);
    Step(100);
    object.SetActive(true);
    Step(10);
    Tween::Stop(object);
    Step(100);
    EXPECT_NEAR(X(), 10, 1e-3);
    EXPECT_EQ(notes, Lines{});
}

TEST_F(TweenTest, ACompletionCanStartTheSameTweenAgain) {
    // By the time its message goes out, the finished tween must no longer count as running, or
    // this equal request would be dropped.
    const auto start = [&] { Tween::MoveTo(object, {.x = 1}, oneSecond); };
    object.Get<Listener>()->then = start;
    start();
    Step(180);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(TweenTest, AWidgetTweenPlaysByItsStyle) {
    using enum WidgetTween::Style;
    // One frame goes to the delay and four to the way. Loop then passes from 4, which is also its
    // start, to 1, and PingPong turns to 3.
    const std::pair<WidgetTween::Style, std::vector<float>> cases[] = {
        {Once, {0, 1, 2, 3, 4, 4, 4}}, {Loop, {0, 1, 2, 3, 4, 1, 2}}, {PingPong, {0, 1, 2, 3, 4, 3, 2}}};
    for (const auto& [style, expected] : cases) {
        auto& tween = object.Add<PositionTween>(Vec3(0), Vec3(4, 0, 0), 4 * Time::kDelta);
        tween.style = style;
        tween.delay = Time::kDelta;
        tween.onFinished = done;
        std::vector<float> places;
        while (places.size() < expected.size()) {
            Step();
            places.push_back(X());
        }
        EXPECT_EQ(places, expected);
        EXPECT_EQ(TakeNotes().size(), style == Once ? 1u : 0u);
        tween.Destroy();
    }
}

TEST_F(TweenTest, AWidgetTweenTurnsBackFromWhereItIs) {
    const Panel& panel = object.Add<Panel>();
    auto& fade = object.Add<AlphaTween>(0.0f, 1.0f, 1.0f);
    Step(30);
    // Alpha is 0.5 here, so 15 frames back leave 0.25 and 15 more reach 0, where the tween
    // disables itself.
    fade.PlayReverse();
    Step(15);
    EXPECT_NEAR(panel.alpha, 0.25, 1e-4);
    Step(15);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_FALSE(fade.IsEnabled());
}

}  // namespace

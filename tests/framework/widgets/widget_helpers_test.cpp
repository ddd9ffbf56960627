/*
 * Puts the small widget helpers on real widgets and checks what they do to them. One object
 * carries a sprite, a label, a hit area and a Diary; a test adds the helper, sends a message or
 * runs some steps, and then reads the widgets. Callbacks and messages leave letters in the Diary,
 * so a single string shows both which of them ran and in what order. Animations are read through
 * Film(), which turns the sprite's name after each step into one letter.
 */
#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "engine/tween/widget_tween.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/widget_stack.h"
#include "framework/widgets/tween_manager.h"
#include "framework/widgets/widget_button.h"
#include "framework/widgets/widget_button_enabled.h"
#include "framework/widgets/widget_label_collider.h"
#include "framework/widgets/widget_label_dimensions_with_sprite.h"
#include "framework/widgets/widget_label_localization.h"
#include "framework/widgets/widget_render_front.h"
#include "framework/widgets/widget_sprite_animation.h"
#include "framework/widgets/widget_sprite_collider.h"
#include "framework/widgets/widget_sprite_link_scale.h"
#include "framework/widgets/widget_sprite_simple_animation.h"
#include "framework/widgets/widget_toggle_sprite.h"

namespace {

using namespace Harrow;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// Writes down the messages that it is sent.
struct Diary : engine::Component {
    std::string text;

    void Note(const std::string& word) { text += word; }
    void HandOver() { text += ">"; }
    void End() { text += "."; }

    // Ties message names to methods. The helpers find the methods by these strings, so a renamed
    // method does not matter but a renamed string does.
    static void Receivers(engine::ReceiverTable<Diary>& on) {
        on("Note", &Diary::Note);
        on("HandOver", &Diary::HandOver);
        on("End", &Diary::End);
    }
};

struct WidgetHelpers : testing::Test {
    // Comes first because the members below create their object and components in the running
    // engine, and are gone before it is.
    engine::Runtime runtime;
    Object& object = Object::Create("Widget");
    engine::Sprite& sprite = object.Add<engine::Sprite>();
    engine::Label& label = object.Add<engine::Label>("Play");
    engine::HitArea& area = object.Add<engine::HitArea>(Vec2(1));
    Diary& diary = object.Add<Diary>();

    /// The last letter of the sprite's name after each of some steps.
    std::string Film(int steps) {
        std::string film;
        for (int i = 0; i < steps; ++i) {
            runtime.Step();
            // The step comes before the reading, so the picture that a Play() shows at once is not
            // part of the film.
            film += sprite.Name().empty() ? '-' : sprite.Name().back();
        }
        return film;
    }
};

TEST_F(WidgetHelpers, AClickRunsEveryHelperAndTheCallbacksInOrder) {
    auto& button = object.Add<WidgetButton>();
    button.clickAction = [&] { diary.Note("a"); };
    button.clickActionInt = [&](int value) { diary.Note(std::to_string(value)); };
    button.clickActionString = [&](const std::string& value) { diary.Note(value); };
    button.clickCallMethod.Set(object, "Note", "z");
    button.intValue = 7;
    button.stringValue = "s";
    object.Add<WidgetButtonEnabled>().behaviour = label;
    auto& toggle = object.Add<WidgetToggleSprite>();
    toggle.target = sprite;
    toggle.on = "button_green";
    toggle.off = "button_red";

    object.Send("OnClick");
    // The plain callback, the one with the number, the one with the text and the named method run
    // in this order.
    EXPECT_EQ(diary.text, "a7sz");
    EXPECT_FALSE(label.IsEnabled());
    // The sprite's name is neither of the two pictures, so the toggle has nothing to switch from
    // and leaves it empty.
    EXPECT_EQ(sprite.Name(), "");
    sprite.SetName(toggle.on);
    // From the "on" picture, the first click gives "off" and the second gives "on" again.
    for (const std::string& expected : {toggle.off, toggle.on}) {
        object.Send("OnClick");
        EXPECT_EQ(sprite.Name(), expected);
    }

    button.targetCollider = area;
    button.background = sprite;
    button.Off();
    EXPECT_TRUE(!area.IsEnabled() && sprite.color == engine::kGrey);
    button.On();
    EXPECT_TRUE(area.IsEnabled() && sprite.color == engine::kWhite);
}

TEST_F(WidgetHelpers, AHitAreaFollowsItsLabelsTextAndPivot) {
    auto& fit = object.Add<WidgetLabelCollider>();
    fit.targetLabel = label;
    fit.targetCollider = area;
    // Without this step the remembered size would still be the initial one instead of the label's.
    runtime.Step();
    const Vec2 before = area.size;
    label.pivot = engine::Pivot::TopLeft;
    runtime.Step();
    // With the pivot in the top left corner the label lies to its right and below, so the centre
    // is half the width across and half the height down. A size of (100, 20) would give (50, -10).
    EXPECT_EQ(area.centre, before * Vec2(0.5f, -0.5f));
    label.SetText("Play again");
    runtime.Step();
    EXPECT_GT(area.size.x, before.x);
}

TEST_F(WidgetHelpers, SizesFollowASpriteOnlyWhileEditing) {
    sprite.size = {101, 40};
    sprite.pivot = engine::Pivot::Left;
    object.Add<WidgetSpriteCollider>().rate = {2, 1};
    object.Add<WidgetLabelDimensionsWithSprite>().rate = {0.5f, 1};
    Object& shadow = Object::Create("Shadow");
    auto& follower = shadow.Add<engine::Sprite>();
    auto& link = shadow.Add<WidgetSpriteLinkScale>();
    link.origin = sprite;
    link.rate = {1.5f, 2};

    engine::Application::SetEditing(true);
    runtime.Step();
    // The rate doubles only the size: 101 * 2 = 202. The centre of a sprite with its pivot on the
    // left stays at half of the sprite's own width, 50.5.
    EXPECT_EQ(area.size, Vec2(202, 40));
    EXPECT_EQ(area.centre, Vec2(50.5f, 0));
    // 101 * 0.5 = 50.5 loses its fraction, as does 101 * 1.5 = 151.5 below.
    EXPECT_EQ(label.size, Vec2(50, 40));
    EXPECT_EQ(follower.size, Vec2(151, 80));

    engine::Application::SetEditing(false);
    sprite.size = {10, 10};
    runtime.Step();
    // The hit area goes on following outside editing, while the label and the linked sprite keep
    // their sizes.
    EXPECT_EQ(area.size, Vec2(20, 10));
    EXPECT_EQ(label.size, Vec2(50, 40));
    EXPECT_EQ(follower.size, Vec2(151, 80));
    // Lifts the limit to editing for the linked sprite, which then takes 10 * 1.5 and 10 * 2.
    link.editor = false;
    runtime.Step();
    EXPECT_EQ(follower.size, Vec2(15, 20));
}

TEST_F(WidgetHelpers, ALabelTakesTheSharedCountryEachTimeItAppears) {
    auto& localization = object.Add<WidgetLabelLocalization>();
    localization.label = label;
    localization.jp = "はい";
    localization.us = "Yes";
    // Affects what this label shows now, not the shared country. Switching the object off and on
    // brings the text for the shared country back.
    localization.Set(CountryCode::US);
    EXPECT_EQ(label.Text(), "Yes");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "はい");
}

TEST_F(WidgetHelpers, EveryMeshOfAFrontMaterialCoversTheHighestPanel) {
    // The renderers keep a pointer to it, so it has to outlive them.
    static const engine::Frame material;
    object.Add<engine::Panel>(99);
    Object& front = Object::Create("Front");
    front.Add<engine::MeshRenderer>().material = &material;
    auto& twin = Object::Create("Twin").Add<engine::MeshRenderer>();
    twin.material = &material;

    engine::WidgetStack stack;
    // The last widget gathered lies on top; at first that is the hit area on panel 99.
    EXPECT_EQ(stack.Gather().back().widget, &area);
    front.Add<WidgetRenderFront>();
    runtime.Step();
    // The helper sits on the other mesh, yet this one is raised as well, because the two share a
    // material.
    EXPECT_EQ(stack.Gather().back().widget, &twin);
}

TEST_F(WidgetHelpers, PatternsRepeatHoldOrRunInOrder) {
    // The film starts after picture 1, which Play() shows at once. In order from "a", 2 3 is the
    // rest of "a", 1 2 is "b", and 1 2 is "c", whose last picture is held. The two ">" are the
    // changes from "a" to "b" and from "b" to "c"; "!" and "." mark the end. With roop set no end
    // is reported, and an unknown first name plays nothing.
    const struct {
        const char* first;
        bool repeats, order, roop;
        const char* film;
        const char* told;
    } cases[] = {
        {"none", false, false, false, "--------", ""}, {"a", true, false, false, "23123123", ""},
        {"a", false, false, false, "23333333", ""},    {"a", false, true, false, "23121222", ">>!."},
        {"a", false, true, true, "23121212", ">>"},    {"b", false, true, false, "21222222", ">!."},
    };
    for (const auto& [first, repeats, order, roop, film, told] : cases) {
        sprite.SetName("");
        diary.text.clear();
        auto& animation = object.Add<WidgetSpriteAnimation>();
        animation.sprite = sprite;
        animation.patternList = {{"a", "num_", 3, 0, repeats, object, "HandOver"},
                                 {"b", "num_", 2, 0, false, object, "HandOver"},
                                 {"c", "num_", 2, 0, false, object, "HandOver"}};
        animation.initAnimation = first;
        animation.order = order;
        animation.roop = roop;
        animation.finish = [&] { diary.Note("!"); };
        animation.finishSceneObject = object;
        animation.finishMessage = "End";
        animation.Play();
        EXPECT_EQ(Film(8), film);
        EXPECT_EQ(diary.text, told);
        // The next case adds its own animation to the same object, and two of them would drive one
        // sprite.
        animation.Destroy();
    }
}

TEST_F(WidgetHelpers, PauseKeepsThePlaceAndStopRewinds) {
    auto& animation = object.Add<WidgetSpriteAnimation>();
    animation.sprite = sprite;
    animation.patternList = {{"", "num_", 3, 1.5f * engine::Time::kDelta, true}};
    animation.Play();
    // A picture lasts one and a half steps, so the change shows at the second step.
    EXPECT_EQ(Film(3), "122");
    animation.Pause();
    EXPECT_EQ(Film(2), "22");
    animation.Play();
    // One step is enough for the 3, because the time gathered before the pause still counts.
    // Starting the picture's time anew would take two.
    EXPECT_EQ(Film(1), "3");
    animation.Stop();
    // Stopping leaves the last picture on the sprite. After Play() the count runs from the first
    // picture without showing it again, so the next change is to 2.
    EXPECT_EQ(Film(2), "33");
    animation.Play();
    EXPECT_EQ(Film(2), "32");
}

TEST_F(WidgetHelpers, TimedPicturesHoldTheLastOrLoop) {
    auto& animation = object.Add<WidgetSpriteSimpleAnimation>();
    animation.sprite = sprite;
    animation.statusList = {{2.5f * engine::Time::kDelta, "num_1"}, {0, "num_2"}};
    animation.play = true;
    // 2.5 steps run out during the third, where num_2 appears and stays as the last picture.
    EXPECT_EQ(Film(5), "11222");
    animation.roop = true;
    // The loop goes back to num_1 at the first step. That picture then takes three steps, and
    // num_2 with its time of zero takes one.
    EXPECT_EQ(Film(5), "11121");
}

TEST_F(WidgetHelpers, TweensAreStartedAndSkippedBelowTheRootOnly) {
    const auto addSlide = [](Object& owner) -> engine::PositionTween& {
        owner.Add<TweenManager>();
        auto& slide = owner.Add<engine::PositionTween>(Vec3(0), Vec3(9), 5.0f);
        // Disabled, so that it can only move if the manager starts it.
        slide.SetEnabled(false);
        return slide;
    };
    // The group between has no manager of its own, so the search has to go deeper than the direct
    // children.
    Object& inner = Object::Create("Inner", &Object::Create("Group", &object));
    auto& own = addSlide(object);
    addSlide(inner);
    auto& sparks = Object::Create("Sparks", &inner)
                       .Add<engine::Particles>(engine::ParticleMaterial{}, engine::ParticleMotion{});

    object.Send("OnActiveTweenAll");
    TweenManager::TweenSkipAll(object);
    runtime.Step();
    // One step reaches the end of a slide of five seconds, which shows that it was both started
    // and skipped.
    EXPECT_EQ(inner.transform().Position(), Vec3(9));
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_FALSE(own.IsEnabled());
    // The root's own slide was not shortened by the skip either.
    EXPECT_EQ(own.duration, 5);
}

}  // namespace

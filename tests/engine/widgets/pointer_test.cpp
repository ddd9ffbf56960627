/*
 * Plays touches, wheel turns, typed text and keys into the input queue and checks which hit areas,
 * lists, cameras and text inputs respond. Each event is queued and then taken up by a step, after
 * which the listening buttons have left notes such as "a:down" that a test compares and clears.
 * Places are in design units from the middle of the screen, and a button reaches 50 to each side
 * of its own place.
 */
#include "engine/widgets/drag_camera.h"
#include "engine/widgets/scroll_panel.h"
#include "engine/widgets/text_input.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using enum Touch::Phase;

class PointerTest : public support::EngineTest {
protected:
    // Scales the design height to two world units, so that whatever hangs below the screen object
    // can be placed in design units.
    PointerTest() { screen.transform().SetScale(Vec3(2 / kDesignScreen.y)); }

    HitArea& Button(std::string name, Object& parent, Vec2 at = {0, 0}) {
        return Listening(std::move(name), &parent, at).Add<HitArea>(Vec2(100, 100));
    }

    Panel& AddPanel(int order) { return Object::Create("panel", &screen).Add<Panel>(order); }

    /// Rows 100 high, from y = 0 down, behind a window that shows two.
    ScrollPanel& AddList(int rows) {
        Panel& panel = AddPanel(0);
        // The window spans y from 50 down to -150, so its middle starts at -50, which is also
        // where the list's place starts.
        panel.clip = Rect::Around({0, -50}, {100, 200});
        for (int row = 0; row < rows; ++row)
            Button("row" + std::to_string(row), panel.object(), {0, -100 * row});
        return panel.object().Add<ScrollPanel>();
    }

    TextInput& AddInput() {
        Object& object = Button("name", screen).object();
        TextInput& input = object.Add<TextInput>();
        input.label = object.Add<Label>();
        // The tap below gives the input its focus and also clears the button's own notes.
        input.onSubmit = {object, "Say"};
        Tap({0, 0});
        return input;
    }

    void Do(Input::Event event, int steps = 1) {
        Input::Queue(std::move(event));
        Step(steps);
    }

    Lines Tap(Vec2 at) {
        Do(Touch{Began, at});
        Do(Touch{Ended, at});
        return TakeNotes();
    }

    /// Drags from the middle of the screen, and holds still so that nothing glides.
    void DragTo(Vec2 to) {
        Do(Touch{Began});
        Do(Touch{Moved, to}, 30);
    }

    static Lines Clicked(const std::string& name) { return {name + ":down", name + ":up", name + ":click"}; }

    Object& screen = Object::Create("screen");
};

TEST_F(PointerTest, ATapGoesByPanelThenDepthThenTreeAndStopsAtTheClip) {
    Panel& front = AddPanel(1);
    // The clip reaches only 20 to each side, so at x = 30 the front button is cut away and the tap
    // falls through to the back panel.
    front.clip = Rect::Around({0, 0}, {40, 40});
    Button("front", front.object()).depth = -5;
    Object& back = AddPanel(0).object();
    HitArea& deep = Button("deep", back);
    deep.depth = 9;
    Button("earlier", back);
    Button("later", back);

    EXPECT_EQ(Tap({0, 0}), Clicked("front"));
    EXPECT_EQ(Tap({30, 0}), Clicked("deep"));
    // With the deepest one out of the way, the two left share a depth and the later sibling wins.
    deep.SetEnabled(false);
    EXPECT_EQ(Tap({30, 0}), Clicked("later"));
    EXPECT_EQ(Tap({51, 0}), Lines{});
}

TEST_F(PointerTest, APressIsNoClickWhenItLeavesIsPausedOrLosesItsButton) {
    Object& button = Button("a", screen).object();
    Do(Touch{Began});
    Do(Touch{Ended, {60, 0}});
    EXPECT_EQ(TakeNotes(), (Lines{"a:down", "a:up"}));

    Do(Touch{Began});
    // Pausing lets go of the button at once, so the release that comes afterwards adds neither a
    // second "up" nor a click.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    Do(Touch{Ended}, 2);
    EXPECT_EQ(TakeNotes(), (Lines{"a:down", "a:up"}));

    // The destruction takes effect only with a step: the press still arrives in that step, but the
    // release finds no button.
    button.Destroy();
    EXPECT_EQ(Tap({0, 0}), Lines{"a:down"});
}

TEST_F(PointerTest, ADragScrollsAListInsteadOfClickingAndItsWindowStays) {
    const ScrollPanel& list = AddList(10);
    Do(Touch{Began});
    Do(Touch{Ended, {0, 5}});
    EXPECT_EQ(TakeNotes(), Clicked("row0"));

    DragTo({0, 200});
    Do(Touch{Ended, {0, 200}}, 60);
    EXPECT_EQ(TakeNotes(), (Lines{"row0:down", "row0:up"}));
    // The place is the window's middle in the list's own coordinates, so pulling the rows up by
    // 200 takes it from -50 to -250. Row 2, at -200, then lies under the middle.
    EXPECT_NEAR(list.Place(), -250, 0.1);
    EXPECT_EQ(Tap({0, 0}), Clicked("row2"));
    // Row 1 has moved here, but it is above the window's top edge at 50, which did not scroll
    // along.
    EXPECT_EQ(Tap({0, 100}), Lines{});
}

TEST_F(PointerTest, AListSpringsBackEvenWhenItWasPlacedUnderTheFinger) {
    ScrollPanel& list = AddList(10);
    Do(Touch{Began});
    // Puts the list beyond its start of -50 while the finger is down; the release must still bring
    // it back.
    list.JumpTo(0);
    Do(Touch{Moved, {0, -400}}, 30);
    EXPECT_GT(list.Place(), 0);
    Do(Touch{Ended, {0, -400}}, 120);
    EXPECT_NEAR(list.Place(), -50, 0.01);
}

TEST_F(PointerTest, AFlickGlidesOnAndATapOnlyCatchesIt) {
    const ScrollPanel& list = AddList(30);
    Do(Touch{Began});
    Do(Touch{Moved, {0, 40}});
    // The finger accounts for only 80, from -50 to -130, so a place below -200 shows that the list
    // glided on.
    Do(Touch{Ended, {0, 80}}, 5);
    const float caught = list.Place();
    EXPECT_LT(caught, -200);
    TakeNotes();
    EXPECT_EQ(Tap({0, 0}), Lines{});
    Step(30);
    EXPECT_NEAR(list.Place(), caught, 0.01);
}

TEST_F(PointerTest, TheWheelScrollsTheListUnderItAsFarAsItsEnd) {
    const ScrollPanel& list = AddList(5);
    Do(Wheel{-1, {200, 0}}, 60);
    EXPECT_EQ(list.Place(), -50);
    Do(Wheel{-1}, 60);
    EXPECT_NEAR(list.Place(), -140, 1);
    Do(Wheel{-20}, 60);
    // Twenty notches would carry the list far past its end. Five rows end at 50 - 500 = -450, and
    // half a window above that is -350.
    EXPECT_NEAR(list.Place(), -350, 0.01);
}

TEST_F(PointerTest, ADraggedCameraCarriesTheTouchesAlong) {
    Panel& map = AddPanel(0);
    auto& drag = map.object().Add<DragCamera>();
    Object::Create("main camera", &screen).Add<Camera>();
    // The panel is hit through its own camera, not the main one, so moving this camera changes
    // what lies under a touch.
    drag.camera = map.camera = Object::Create("map camera", &screen).Add<Camera>();
    drag.range = {0, 1000};
    Button("first", map.object());
    Button("second", map.object(), {0, 300});

    // Pulling the map down by 300 sends the camera up by 300, which brings the second button to
    // the middle.
    DragTo({0, -300});
    Do(Touch{Ended, {0, -300}}, 60);
    TakeNotes();
    EXPECT_NEAR(drag.Place(), 300, 0.1);
    EXPECT_EQ(Tap({0, 0}), Clicked("second"));
}

TEST_F(PointerTest, AnInputComposesCountsAndErasesWholeCharacters) {
    TextInput& input = AddInput();
    input.maxLength = 4;
    // Control characters are dropped, leaving just the "a".
    Do(Typed{"a\t\u0085"});
    // Text still being composed shows in the label but not in Text(), and until it is committed
    // Backspace and Enter neither erase nor submit.
    Do(Typed{"にほ", true});
    Do(Key::Backspace);
    Do(Key::Enter);
    EXPECT_EQ(input.label->Text(), "aにほ");
    EXPECT_EQ(input.Text(), "a");

    // Replaces the composition and is cut to four characters, counted as characters and not as
    // bytes. Backspace then takes the whole of 語.
    Do(Typed{"日本語です"});
    EXPECT_EQ(input.Text(), "a日本語");
    Do(Key::Backspace);
    Do(Key::Enter);
    // Enter has ended the input, so this letter goes nowhere.
    Do(Typed{"x"});
    EXPECT_EQ(notes, Lines{"name:a日本"});
    EXPECT_EQ(input.label->Text(), "a日本");
}

TEST_F(PointerTest, ATouchElsewhereSubmitsAnInputAndHidingItDoesNot) {
    TextInput& input = AddInput();
    Do(Typed{"あ"});
    EXPECT_EQ(Tap({200, 0}), Lines{"name:あ"});

    Tap({0, 0});
    // Hiding the input throws this unfinished text away and gives up the focus, so the label
    // returns to what was committed.
    Do(Typed{"い", true});
    input.object().SetActive(false);
    EXPECT_FALSE(TextInput::Focused());
    EXPECT_EQ(input.label->Text(), "あ");
    EXPECT_EQ(notes, Lines{});
}

}  // namespace

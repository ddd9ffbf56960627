/*
 * Opens dialogs, a progress box and a menu over a running game and checks what reaches the game
 * meanwhile. A Witness object in the game notes touches, the back key and the answers sent to it
 * by name. The tests drive input through the game and compare the notes, which TakeNotes empties
 * at each reading.
 */
#include "framework/android/alert_dialog.h"
#include "framework/android/android_menu_button.h"
#include "framework/android/progress_dialog.h"
#include "support/play.h"

namespace {

using namespace Harrow::Android;
using engine::Input;
using engine::Key;
using Lines = std::vector<std::string>;

/// Stands for the game: it notes the raw input and the answers that reach it.
class Witness : public engine::Component {
public:
    Lines notes;

    // The boxes address the witness by this text, so it must match the "Hear" given to the buttons
    // and the menu item.
    static void Receivers(engine::ReceiverTable<Witness>& on) { on("Hear", &Witness::Hear); }

private:
    void Hear(const std::string& value) { notes.push_back("heard " + value); }

    void Update() override {
        if (Input::TouchBegan())
            notes.push_back("down");
        if (Input::TouchEnded())
            notes.push_back("up");
        if (Input::KeyWentDown(Key::Back))
            notes.push_back("back");
    }
};

class SystemBoxTest : public support::Play {
protected:
    static constexpr engine::Vec2 kCorner{-235, 420};

    // The object can be made only once the game has started, and it must outlive the scene change
    // in the first test to hear the answer.
    void SetUp() override {
        Start();
        witness = engine::Object::Create("Witness").Add<Witness>();
        witness->object().KeepAcrossScenes();
    }

    // The middle button is left empty, which gives a dialog without a Neutral button.
    void ShowDialog() {
        AlertDialog::Instance()->Show(0, "Quit", "Leave the game?", {"Yes", witness->object(), "Hear", "yes"},
                                      {}, {"No", witness->object(), "Hear", "no"});
        game->Step(10);
    }

    Lines TakeNotes() { return std::exchange(witness->notes, {}); }

    engine::Ref<Witness> witness;
};

TEST_F(SystemBoxTest, ADialogOutlivesTheSceneAndGivesTheGameNothingButItsAnswer) {
    // The finger goes down before the dialog opens and lifts while it is open, so the game notes
    // "down" but no "up".
    game->Down(kCorner);
    ShowDialog();
    game->Up(kCorner);
    engine::Scenes::Load(game->Look().scene);
    game->Settle();
    EXPECT_FALSE(game->Look().FindButton("Neutral"));
    game->Press("SystemDialog/Content/Negative");
    EXPECT_EQ(TakeNotes(), (Lines{"down", "heard no"}));

    game->Tap(kCorner);
    EXPECT_EQ(TakeNotes(), (Lines{"down", "up"}));
}

TEST_F(SystemBoxTest, TheBackKeyIsTheTopBoxsAloneAndCannotCloseAProgressBox) {
    ProgressDialog::Show({.message = "Loading"});
    ShowDialog();
    // Two dialogs with the same text: when the back key closes one, "Quit" must still show, and
    // the tap beside the second closes that one.
    ShowDialog();
    game->Key(Key::Back);
    EXPECT_TRUE(game->Look().ShowsText("Quit"));
    game->Tap(kCorner);
    EXPECT_FALSE(game->Look().ShowsText("Quit"));

    game->Key(Key::Back);
    // A press that began under the progress box stays hidden from the game, even though the finger
    // lifts after the box has closed.
    game->Down(kCorner);
    EXPECT_TRUE(game->Look().ShowsText("Loading"));
    ProgressDialog::Close();
    game->Step(2);
    game->Up(kCorner);
    EXPECT_EQ(TakeNotes(), Lines{});

    game->Key(Key::Back);
    EXPECT_EQ(TakeNotes(), Lines{"back"});
}

TEST_F(SystemBoxTest, TheMenuAnswersTheChosenItemsTarget) {
    // The empty item gets no button but keeps its place, so the last one is still Item2. It
    // carries no value, and the note ends after "heard ".
    AndroidMenuButton::Instance()->item = {AndroidMenuButton::Item{"First"}, AndroidMenuButton::Item{},
                                           AndroidMenuButton::Item{"Last", {}, witness->object(), "Hear"}};
    game->Key(Key::Menu);
    game->Step(10);
    EXPECT_FALSE(game->Look().FindButton("Item1"));
    game->Press("Item2");
    EXPECT_EQ(TakeNotes(), Lines{"heard "});
}

}  // namespace

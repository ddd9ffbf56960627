/*
 * Opens, closes and taps windows, and swaps scenes, in a running game, checking what shows at
 * chosen steps along the way. Each test builds its windows under one panel, whose Ear component
 * records the messages they send, so the order and number of messages can be compared at the end.
 * The later tests cover two scene switchers: one that saves and fades between loaded scenes, and
 * one that turns root objects on and off.
 */
#include "scenes/kit/dialog.h"

#include "core/dialog/touch_utility.h"
#include "core/dialog/window.h"
#include "core/save/save_data.h"
#include "core/scene/load_manager.h"
#include "core/scene/scene_manager2.h"
#include "engine/storage/database.h"
#include "support/play.h"

namespace {

using engine::Vec3;
using testing::ElementsAre;
using TweenType = MessageWindow::TweenType;

/// Notes the messages that reach it.
class Ear : public engine::Component {
public:
    std::vector<std::string> heard;

    // Ties message names to methods. Hear keeps the text it is sent and Knock a fixed word, so one
    // list holds both kinds in order of arrival.
    static void Receivers(engine::ReceiverTable<Ear>& on) {
        on("Hear", &Ear::Hear);
        on("Knock", &Ear::Knock);
    }

private:
    void Hear(const std::string& text) { heard.push_back(text); }
    void Knock() { heard.emplace_back("knock"); }
};

class Dialogs : public support::Play {
protected:
    // The panel is made after Start, because it belongs to the running game's scene.
    void SetUp() override {
        Start();
        ui = scenes::Node::Screen("Test").AddPanel("Front", 100);
        ear = ui->Add<Ear>();
    }

    engine::Ref<engine::Object> ui;
    engine::Ref<Ear> ear;
};

TEST_F(Dialogs, EachMotionComesFromItsSideAndEndsWhereTheWindowWasBuilt) {
    // Position and scale are those expected right after Open, before any step. The slides start
    // 480 to the side or 800 above or below the resting place (0, 10), which gives 10 + 800 = 810
    // and 10 - 800 = -790.
    const struct {
        TweenType type;
        Vec3 position;
        Vec3 scale{1};
    } cases[] = {{TweenType::None, {0, 10, 0}},
                 {TweenType::Scale, {0, 10, 0}, Vec3(0.1f)},
                 {TweenType::OpenY, {0, 10, 0}, {1, 0.00001f, 1}},
                 {TweenType::Slide_Right, {480, 10, 0}},
                 {TweenType::Slide_Left, {-480, 10, 0}},
                 {TweenType::Slide_Up, {0, 810, 0}},
                 {TweenType::Slide_Down, {0, -790, 0}}};
    for (const auto& [type, position, scale] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const scenes::Dialog dialog(*ui, "Dialog", {300, 200});
        // Resting away from the origin shows that a motion returns to where the window was put,
        // and not to zero.
        dialog.transform().MoveTo({0, 10});
        MessageWindow& window = dialog;
        window.openTweenType = window.closeTweenType = type;
        window.openFinishMethodList = {{ui, "Hear", "open"}};
        window.closeFinishMethodList = {{ui, "Hear", "closed"}};

        // The second round fails if closing leaves the window displaced or shrunk, since it would
        // then open from the wrong place.
        for (int round = 0; round < 2; ++round) {
            window.Open();
            EXPECT_EQ(dialog.transform().Position(), position);
            EXPECT_EQ(dialog.transform().Scale(), scale);
            game->Settle();
            EXPECT_EQ(dialog.transform().Position(), Vec3(0, 10, 0));
            EXPECT_EQ(dialog.transform().Scale(), Vec3(1));
            EXPECT_TRUE(window.fillterFlag());
            window.Close();
            game->Settle();
            EXPECT_FALSE(window.GetWindowActiveInHierarchy() || window.fillterFlag());
        }
        // Empties the list as it is compared, so the next motion starts with nothing heard.
        EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("open", "closed", "open", "closed"));
    }
}

TEST_F(Dialogs, TakesNoTapAndNoRequestWhileItMoves) {
    const scenes::Dialog dialog(*ui, "Dialog", {400, 280});
    dialog.AddAnswer("Pay", scenes::Tone::Green, "", scenes::Dialog::Slot::Centre)
        .Sends(ui, "Hear", "paid")
        .Closes(dialog);
    dialog.Window().Open();
    // Comes while the window is still opening and is ignored, which is why the window is still
    // there after settling.
    dialog.Window().Close();
    game->Settle();
    ASSERT_TRUE(dialog.Window().GetWindowActiveInHierarchy());

    const engine::Vec2 pay = game->Look().FindButton("Pay")->at;
    game->Tap(pay);
    // The first tap already has the window closing, so this one must not send "paid" again.
    game->Tap(pay);
    game->Settle();
    EXPECT_THAT(ear->heard, ElementsAre("paid"));

    dialog.Window().autoCloseTime = 1;
    dialog.Window().Open();
    // The two waits bracket the automatic close: still open after 70 steps, gone after 100.
    game->Step(70);
    EXPECT_TRUE(dialog.Window().openFlag());
    game->Step(30);
    EXPECT_FALSE(dialog.Window().GetWindowActiveInHierarchy());
}

TEST_F(Dialogs, APopUpUnfoldsBeforeItShowsItsContents) {
    const scenes::Node node = scenes::Node(*ui).AddGroup("PopUp");
    const scenes::Node contents = node.AddGroup("Contents");
    auto& popUp = node.Add<Window>();
    popUp.openCloseTime = 0.2f;
    popUp.tweenInvisibleObjects = {contents};
    popUp.sendSceneObjects = {{ui, "", "Knock"}};
    popUp.Init();

    popUp.Open();
    game->Step(6);
    // Six steps are half of the 0.2 seconds, so the height is about half. The contents stay
    // inactive until the unfolding is over.
    EXPECT_NEAR(node.transform().Scale().y, 0.5f, 0.01f);
    EXPECT_FALSE(contents.object().IsActive());
    game->Settle();
    EXPECT_TRUE(contents.object().IsActive());
    popUp.Close();
    game->Settle();
    // One knock for the opening and closing together, not one for each.
    EXPECT_THAT(ear->heard, ElementsAre("knock"));
}

TEST_F(Dialogs, TheSceneChangesOnlyUnderFullCoverAndTheFirstRequestWins) {
    ASSERT_EQ(engine::Scenes::LoadedName(), "Title") << "where the boot scene leads";
    // Reads the file itself, because the record in memory already holds the newer value. Gives -1
    // if the row is absent.
    const auto savedDiamonds = [this] {
        int saved = -1;
        engine::Database(SaveFile())
            .ForEachRow("SELECT Data FROM Tbl_Data_Int WHERE Id = 13", {},
                        [&](const engine::Database::Row& row) { saved = row.Int("Data"); });
        return saved;
    };
    SceneManager2& loader = *SceneManager2::instance;
    int& diamonds = SaveData::instance->data.diamondPoint;
    diamonds = 3;
    loader.Load("Stage");
    diamonds = 4;
    loader.Load("Title");
    EXPECT_EQ(savedDiamonds(), 3) << "saved as the scene is left, and not by the request that is ignored";
    // Stops at the very step on which the scene changes, for the cover must be opaque then. The
    // limit of 60 keeps a change that never comes from hanging the test.
    for (int step = 0; step < 60 && engine::Scenes::LoadedName() == "Title"; ++step)
        game->Step();
    EXPECT_EQ(loader.fadeSprite->Alpha(), 1);
    EXPECT_TRUE(game->Look().buttons.empty());

    game->Settle();
    EXPECT_EQ(engine::Scenes::LoadedName(), "Stage");
    EXPECT_FALSE(game->Look().buttons.empty());
}

TEST_F(Dialogs, TheOlderSwitcherSwapsRootsForAsManyClicksAsAButtonTakes) {
    using Scene = SceneManager::Scene;
    const scenes::Node root(*ui);
    const scenes::Node title = root.AddGroup("TitleRoot");
    const scenes::Node play = root.AddGroup("GameRoot");
    auto& switcher = root.Add<SceneManager>();
    switcher.sceneObject = {{Scene::Title, title}, {Scene::Game, play}};
    switcher.load = root.AddGroup("Overlay").Add<LoadManager>();
    switcher.load->scene = switcher;
    switcher.load->background = switcher.load->object().Add<engine::Sprite>("white");
    // Gives the switcher time to bring up its first scene, the title, before the button is used.
    game->Step(80);
    EXPECT_TRUE(title.object().IsActive() && !play.object().IsActive());

    auto& button = root.AddGroup("Button").Add<TouchUtility>();
    button.limit = 1;
    // With a limit of 1, the first click leads to the game. The second asks for the title but is
    // refused, so the game root stays active and GetClick gives false.
    for (const Scene wanted : {Scene::Game, Scene::Title}) {
        button.scene = wanted;
        button.object().Send("OnClick");
        game->Step(80);
        EXPECT_TRUE(play.object().IsActive() && !title.object().IsActive());
        EXPECT_EQ(button.GetClick(), wanted == Scene::Game);
    }
    EXPECT_FALSE(switcher.load->object().IsActive());
}

}  // namespace

/*
 * Drives the title screen, its settings and its ways to quit, and then the back key on other
 * screens. Choices are made by pressing buttons and read back from the check marks, sprites and
 * texts on the screen. Starting the game again within a test keeps its save file, which is how the
 * tests see what was really stored. The back key is tested with its waiting time included, since a
 * press that comes too soon is ignored.
 */
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/scene/android_back_button_custom.h"
#include "core/scene/scene_manager2.h"
#include "core/world/stage_data.h"
#include "engine/device/android_bridge.h"
#include "engine/scene/scenes.h"
#include "support/play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Title : public support::Play {
protected:
    /// The settings whose check marks are on the screen.
    std::vector<std::string> Checked() {
        const drive::Look look = game->Look();
        std::vector<std::string> checked;
        // The marks are looked up in this fixed order, so the tests can compare the result as an
        // ordered list.
        for (const std::string choice : {"Music", "Notification", "Texts/Japanese", "Texts/English",
                                         "Buttons/Japanese", "Buttons/English"}) {
            if (look.FindSprite(choice + "/Face/Mark"))
                checked.push_back(choice);
        }
        return checked;
    }

    /// After the second for which the key ignores another press.
    void PressBack() {
        game->Step(61);
        game->Key(engine::Key::Back);
        game->Settle();
    }

    void Open(const std::string& scene) {
        SceneManager2::instance->Load(scene);
        game->Settle();
    }

    bool Shows(std::string_view sprite) { return game->Look().ShowsSprite(sprite); }
    bool ShowsExitDialog() { return game->Look().FindButton("AdDialog/Content/Positive") != nullptr; }
    bool AsksToQuit() { return game->Look().FindButton("QuitDialog/Window/Yes") != nullptr; }
};

TEST_F(Title, MusicAndNotificationSwitchAtOnceAndSurviveARestart) {
    Start().Press("Settings");
    EXPECT_THAT(Checked(), ElementsAre("Music", "Notification", "Texts/English", "Buttons/English"));
    EXPECT_TRUE(MainManager::bgm->IsPlaying());

    game->Press("Music");
    EXPECT_FALSE(MainManager::bgm->IsPlaying());
    EXPECT_THAT(Checked(), ElementsAre("Notification", "Texts/English", "Buttons/English"));
    game->Press("Notification");
    // The flag works the other way round from the mark: it is true once notifications are switched
    // off.
    EXPECT_TRUE(SaveData::instance->data.notificationFlag);
    game->Quit();

    Start().Press("Settings");
    EXPECT_THAT(Checked(), ElementsAre("Texts/English", "Buttons/English"));
    EXPECT_FALSE(MainManager::bgm->IsPlaying());
    game->Press("Music");
    EXPECT_TRUE(MainManager::bgm->IsPlaying());
}

TEST_F(Title, TheTwoLanguagesSwitchApartAndSurviveARestart) {
    // The country sets only the language of the texts at first; the buttons start in English even
    // for JP. Below, the tx_setting sprites follow the texts and the logo sprites follow the
    // buttons.
    settings = "[device]\ncountry = \"JP\"\n";
    Start().Press("Settings");
    EXPECT_THAT(Checked(), ElementsAre("Music", "Notification", "Texts/Japanese", "Buttons/English"));
    EXPECT_TRUE(Shows("tx_setting_7") && Shows("logo_2"));

    game->Press("Buttons/Japanese");
    EXPECT_TRUE(Shows("tx_setting_7") && Shows("logo_2_jp"));
    game->Press("Texts/English");
    EXPECT_TRUE(Shows("tx_setting_6") && Shows("logo_2_jp"));
    game->Press("Close");
    game->Press("Quit");
    // One dialog shows both choices at once: its question is in English like the texts, its logo
    // Japanese like the buttons.
    EXPECT_TRUE(game->Look().ShowsText("Quit the game?") && Shows("logo_28_jp"));

    Start().Press("Settings");
    // The country is still JP here, so English texts show that a saved choice outweighs it.
    EXPECT_THAT(Checked(), ElementsAre("Music", "Notification", "Texts/English", "Buttons/Japanese"));
    EXPECT_TRUE(Shows("tx_setting_6") && Shows("logo_2_jp"));
    game->Press("Texts/Japanese");
    game->Press("Buttons/English");
    EXPECT_THAT(Checked(), ElementsAre("Music", "Notification", "Texts/Japanese", "Buttons/English"));
    EXPECT_TRUE(Shows("tx_setting_7") && Shows("logo_2"));
}

TEST_F(Title, QuitsOnlyOnYesAndSavesFirst) {
    Start().Press("Quit");
    game->Press("No");
    EXPECT_FALSE(AsksToQuit() || game->HasQuit());

    // Changed in memory only, and after the No, so the next start can find it only if the Yes
    // saves before the game ends.
    SaveData::instance->data.muteFlag = true;
    game->Press("Quit");
    game->Press("Yes");
    EXPECT_TRUE(game->HasQuit());

    Start();
    EXPECT_TRUE(SaveData::instance->data.muteFlag);
}

TEST_F(Title, TheBackKeyClosesAWindowOrElseAsksToQuit) {
    Start().Press("Settings");
    PressBack();
    EXPECT_THAT(Checked(), IsEmpty());
    EXPECT_FALSE(AsksToQuit());
    EXPECT_FALSE(ShowsExitDialog());
    // With no window open the key brings up the exit dialog, and the next press closes it again
    // without quitting.
    PressBack();
    game->Step(400);
    EXPECT_TRUE(ShowsExitDialog());
    EXPECT_FALSE(game->Look().FindButton("Neutral"));
    PressBack();
    EXPECT_FALSE(ShowsExitDialog() || AsksToQuit() || game->HasQuit());

    game->Press("Quit");
    // Here the key must close the game's own question and not put the exit dialog in its place.
    PressBack();
    EXPECT_FALSE(ShowsExitDialog() || AsksToQuit());

    SaveData::instance->data.muteFlag = true;
    PressBack();
    game->Press("Positive");
    game->Step();
    EXPECT_TRUE(game->HasQuit());
    Start();
    EXPECT_TRUE(SaveData::instance->data.muteFlag);
}

TEST_F(Title, AsksByItselfWhenTheExitDialogCannotBeShown) {
    Start();
    // Registers the dialog's class with nothing behind it, so the game has to fall back on its own
    // question.
    engine::AndroidBridge::Register("com.harrowmere.ad.AdDialogNormal", {});
    PressBack();
    EXPECT_TRUE(AsksToQuit());
}

TEST_F(Title, ForgetsTheChosenStage) {
    Start();
    // The number is static and outlives a change of scene, so loading the title has to set it back
    // to -1.
    StageData::stageNumber = 12;
    Open("Title");
    EXPECT_EQ(StageData::stageNumber, -1);
}

using BackKey = Title;

TEST_F(BackKey, LeadsOneScreenBack) {
    // A row whose two names are equal expects the key to lead nowhere. With eventRanking set that
    // holds for the map and the cage, while Record still leads to the title.
    const struct {
        std::string from;
        std::string to;
        bool rankingFromMap = false;
        bool eventRanking = false;
    } cases[] = {
        {"Ranking", "Title"},
        {"Ranking", "StageSelect000", true},
        {"Record", "Title", true, true},
        {"ModeSelect", "Title"},
        {"StageSelect000", "ModeSelect"},
        {"Cage", "StageSelect000"},
        {"Endless", "Endless"},
        {"StageSelect000", "StageSelect000", false, true},
        {"Cage", "Cage", false, true},
    };

    Start();
    // Each starting screen is replaced by a scene that holds little more than the key's component,
    // so no window of the real screen can take the press. All are registered before the first is
    // opened, because some are also destinations.
    for (const auto& test : cases) {
        engine::Scenes::Register(test.from,
                                 [] { engine::Object::Create("BackKey").Add<AndroidBackButtonCustom>(); });
    }
    for (const auto& test : cases) {
        Open(test.from);
        // Set after the scene has loaded, so that nothing in the loading can overwrite them before
        // the press.
        MainManager::instance->stageSelectToRankingFlag = test.rankingFromMap;
        AndroidBackButtonCustom::EventRankingFlag = test.eventRanking;
        PressBack();
        EXPECT_EQ(engine::Scenes::LoadedName(), test.to) << "from " << test.from;
    }
    // The flag is static, so the last row's true would otherwise carry over into later tests of
    // the same process.
    AndroidBackButtonCustom::EventRankingFlag = false;
}

}  // namespace

/*
 * Offers the game dialog entries, from a content file or a loopback server, and checks which are
 * shown, what accepting or refusing them does, and what is remembered at the next launch. Serve
 * and ServeAsIs prepare the offer and must come before the launch that is to read it. Launch, Ask
 * and IsOpen then tell whether a dialog is up. Rewards go to the save record while answers are
 * also kept in the stored settings, so some tests end the game abruptly to see that the two still
 * agree.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>

#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/scene/world.h"
#include "engine/storage/file.h"
#include "play/field/bubble_manager.h"
#include "support/debug_log.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

using nlohmann::json;
using support::LoopbackServer;
using testing::ElementsAre;

constexpr char kOk[] = "InformationDialog/Window/Positive";
constexpr char kNg[] = "InformationDialog/Window/Negative";

// Looks the instance up on each call, as the tests start the game anew many times.
SaveData::Data& Record() {
    return SaveData::instance->data;
}

class InformationDialog : public support::Play {
protected:
    InformationDialog() { settings += "[servers]\ncontent = 'content.json'\n"; }

    /// Has the server offer entries with two buttons, for the title, but for the differences given.
    void Serve(const std::vector<const char*>& entries) {
        json content;
        for (const char* differences : entries) {
            json entry = {{"id", 3}};
            for (const char* text : {"title", "message", "textOk", "textNg"})
                entry[text] = {{"jp", text}, {"en", text}};
            // Replaces whole top-level values: {"id": 2} changes the id and keeps the four texts,
            // while a new "textOk" replaces both of its languages.
            entry.update(json::parse(differences));
            content["dialogs"].push_back(entry);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a launch reads it.
        std::ofstream(folder / "content.json") << content;
    }

    /// Launches the game, and tells whether a dialog comes up for the title.
    bool Launch() {
        // Quits an earlier game properly first. Calling Start without this is how the tests
        // imitate a kill.
        if (game)
            game->Quit();
        Start();
        return Ask(MainManager::TitleRate);
    }

    bool Ask(int dispType) {
        MainManager::instance->OpenInformationDialog(dispType);
        // Lets a dialog finish arriving before it is looked for.
        game->Settle();
        return IsOpen();
    }

    // Either button is enough, since an entry may have only one.
    bool IsOpen() { return game->Look().FindButton(kOk) || game->Look().FindButton(kNg); }

    /// Has a server of its own offer this entry for the title as it is, which no content file may.
    void ServeAsIs(const char* differences) {
        json entry = {{"id", 3},
                      {"activeFlg", 1},
                      {"dispType", MainManager::TitleRate},
                      {"intervalType", -1},
                      {"isOneTimeOnly", -1},
                      {"title", "title"},
                      {"message", "message"},
                      {"textOk", "textOk"},
                      {"textNg", "textNg"}};
        entry.update(json::parse(differences));
        const std::string offer = json{{"incentive_list", {entry}}}.dump();
        // The offer is captured by value because the server goes on answering after this function
        // returns. Requests other than the one for this display type get an empty object.
        server.emplace([offer](const LoopbackServer::Request& request) {
            const bool asked =
                request.path.ends_with("loadIncentiveFlgResource") &&
                std::ranges::count(request.form, LoopbackServer::Fields::value_type("disp_type", "0")) == 1;
            return LoopbackServer::Reply{.body = asked ? offer : "{}"};
        });
        // Needs the new server's address, so it follows the emplace. It replaces the settings
        // whole, including the content file named by the constructor.
        settings = fmt::format("[device]\ncountry = 'US'\n[servers]\ngame = '{}'\n", server->Url());
    }

    std::optional<LoopbackServer> server;
};

TEST_F(InformationDialog, TheShowcaseOffersAnUpdateThenARewardAndNeitherAgain) {
    settings = "[device]\ncountry = 'US'\n[servers]\ncontent = 'showcase'\n";
    Start();
    EXPECT_TRUE(game->Look().ShowsText("A new version is ready."));
    // Accepting the first entry brings up the second without another request from the test.
    game->Press(kOk);
    EXPECT_TRUE(game->Look().ShowsText("Enjoying Plinkett?"));
    game->Press(kOk);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(game->OpenedLinks(),
                ElementsAre("https://example.com/plinkett/update", "https://example.com/plinkett/review"));

    EXPECT_FALSE(Launch());
    EXPECT_EQ(Record().diamondPoint, 3);
}

TEST_F(InformationDialog, ShowsTheFirstActiveEntryWhenItIsDue) {
    const struct {
        const char* name;
        std::vector<const char*> entries;
        bool shown;
    } cases[] = {
        {"inactive", {R"({"activeFlg": 0})"}, false},
        {"active, after an inactive one", {R"({"activeFlg": 0})", "{}"}, true},
        {"behind one that is not due", {R"({"intervalVolume": 4})", "{}"}, false},
        {"every third launch, at the sixth", {R"({"intervalVolume": 3})"}, true},
        {"after more than one stage", {R"({"intervalType": 1})"}, true},
        {"after more than two stages", {R"({"intervalType": 2})"}, false},
        {"its digit is set", {R"({"id": 2})"}, false},
        {"its digit is set, but it repeats", {R"({"id": 2, "isOneTimeOnly": 0})"}, true},
        {"no button is left", {R"({"textCode": 1, "textOk": {"jp": "", "en": ""}})"}, false},
    };
    for (const auto& test : cases) {
        Serve(test.entries);
        Start();
        // The cases are measured against these values. Launch 6 is a multiple of 3 but not of 4;
        // two stages are more than 1 but not more than 2; and 10 has the second digit set, which
        // marks id 2 as answered and leaves id 3 open.
        Record().loginTotal = 6;
        Record().stageStars = {3, 3};
        SaveData::incentiveParam(10);
        EXPECT_EQ(Ask(MainManager::TitleRate), test.shown) << test.name;
    }
}

TEST_F(InformationDialog, AVersionThatIsNotNewerGivesWayToTheTitlesEntry) {
    Serve({R"({"dispType": 3, "intervalType": 28})", R"({"id": 4, "textCode": 2})"});
    Start();
    EXPECT_FALSE(game->Look().FindButton(kOk));
    // The dialog is already up after Start, with no call to Ask.
    ASSERT_TRUE(game->Look().FindButton(kNg));
    EXPECT_NEAR(game->Look().FindButton(kNg)->at.x, 0, 1) << "a lone button is in the middle";
    game->Press(kNg);
    EXPECT_FALSE(Ask(MainManager::TitleRate)) << "once in a run";
}

TEST_F(InformationDialog, StopsAskingAfterFiveRefusals) {
    Serve({R"({"incentiveType": 21, "incentiveVolume": 3})"});
    for (int refusals = 0; refusals < 5; ++refusals) {
        ASSERT_TRUE(Launch());
        game->Press(kNg);
    }
    // The sixth launch is the first to show nothing, and refusing has paid nothing.
    EXPECT_FALSE(Launch());
    EXPECT_EQ(Record().diamondPoint, 0);
}

TEST_F(InformationDialog, AcceptingRewardsWithinBoundsAndOpensOnlyWebLinks) {
    // Each counter starts at 5. A reward of 4 gives 9, one of 2147483647 stops at 999,999,999, and
    // those of -7 and 0 change nothing and are warned of. Accepting id n sets the digit worth 10
    // to the power n - 1, so id 3 gives 100 and id 10 gives 1,000,000,000, while id 11 leaves 0. A
    // refused reward does not hold back a web link.
    const struct {
        const char* entry;
        int SaveData::Data::*counter;
        int after;
        int digits;
        bool refused = false;  ///< Told of as a warning.
        std::vector<std::string> links = {};
    } cases[] = {
        {R"({"id": 3, "incentiveType": 3, "incentiveVolume": 4})", &SaveData::Data::chancePoint, 9, 100},
        {R"({"id": 11, "incentiveType": 21, "incentiveVolume": 2147483647})", &SaveData::Data::diamondPoint,
         999'999'999, 0},
        {R"({"id": 10, "incentiveType": 1, "incentiveVolume": -7, "url": "file:///etc/passwd"})",
         &SaveData::Data::continuePoint, 5, 1'000'000'000, true},
        {R"({"id": 5, "incentiveType": 21, "incentiveVolume": 0})", &SaveData::Data::diamondPoint, 5, 10'000,
         true},
        {R"({"id": 4, "incentiveType": 3, "incentiveVolume": -7, "url": "https://example.com/plinkett/news"})",
         &SaveData::Data::chancePoint,
         5,
         1000,
         true,
         {"https://example.com/plinkett/news"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.entry);
        ServeAsIs(test.entry);
        ASSERT_TRUE(Launch());
        // Set after the launch, so that nothing done while starting can shift the expected sums.
        Record().*test.counter = 5;
        SaveData::incentiveParam(0);
        support::DebugLog log;
        game->Press(kOk);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Record().*test.counter, test.after);
        EXPECT_EQ(SaveData::incentiveParam(), test.digits);
        EXPECT_EQ(game->OpenedLinks(), test.links);
        EXPECT_EQ(std::ranges::count_if(log.Take(),
                                        [](const std::string& line) {
                                            return line.find("incentiveVolume") != std::string::npos;
                                        }),
                  test.refused ? 1 : 0);
        // Holds for id 11 as well, though it left no digit behind.
        EXPECT_FALSE(Launch());
    }
}

TEST_F(InformationDialog, AnAcceptedRewardOutlivesAKill) {
    Serve({R"({"incentiveType": 21, "incentiveVolume": 3})"});
    ASSERT_TRUE(Launch());
    game->Press(kOk);
    // Replaces the game without quitting it, so only what was saved when the button was pressed
    // survives.
    Start();
    EXPECT_EQ(Record().diamondPoint, 3);
    EXPECT_FALSE(Ask(MainManager::TitleRate)) << "it was answered";
}

TEST_F(InformationDialog, AnAcceptedRewardIsPaidOnceThoughItsAnswerNeverReachedTheDisk) {
    Serve({R"({"incentiveType": 21, "incentiveVolume": 3})"});
    ASSERT_TRUE(Launch());
    const std::filesystem::path prefs = folder / "data/prefs.json";
    game->Step();
    const std::string unanswered = engine::ReadFile(prefs);
    game->Press(kOk);
    // The game must be gone before the old settings are put back, or it could write over them. The
    // save then holds the reward while the settings know of no answer, and the next launch must
    // neither ask nor pay again.
    game.reset();
    // As a kill between the save of the reward and the write of the stored settings leaves them.
    engine::ReplaceFile(prefs, unanswered);
    EXPECT_FALSE(Launch());
    EXPECT_EQ(Record().diamondPoint, 3);
}

TEST_F(InformationDialog, EntriesTakeTurnsAndNoTapReachesTheField) {
    Serve({R"({"id": 1, "incentiveType": 21, "incentiveVolume": 3})",
           R"({"id": 2, "dispType": 2, "incentiveType": 1, "incentiveVolume": 1})"});
    Start("Stage");
    // Taps, then looks one step later for a turn under way, and lets everything settle so that the
    // next tap starts from rest.
    const auto fires = [&](engine::Vec2 at) {
        game->Tap(at);
        game->Step();
        const bool fired = engine::FindFirst<BubbleManager>()->IsTurnUnderWay();
        game->Settle();
        return fired;
    };
    ASSERT_TRUE(Ask(MainManager::TitleRate));
    // The result is not used, because the first dialog is still open and would make it true in any
    // case.
    Ask(MainManager::StageResultRate);
    EXPECT_FALSE(fires({0, 250}));
    // Accepts the first entry, so the diamonds are paid, but the ticket of the second is not yet.
    // The tap must not also shoot a bubble behind the button.
    EXPECT_FALSE(fires(game->Look().FindButton(kOk)->at));
    EXPECT_EQ(std::pair(Record().diamondPoint, Record().continuePoint), std::pair(3, 0));
    game->Press(kOk);
    EXPECT_EQ(std::pair(Record().diamondPoint, Record().continuePoint), std::pair(3, 1));
    EXPECT_TRUE(fires({0, 250}));
}

}  // namespace

/*
 * Plays a timed event through its button on the map, the window behind that button, the event's
 * world, and the screen with its rules, ranking and gifts. One fixture uses the showcase content
 * and moves the wall clock; the other talks to a loopback server whose replies a test sets by
 * name. The map asks for the event when it loads and a tab asks when it is opened, so a reply has
 * to be set before that step, and a changed one shows after another visit.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>

#include "core/world/world_manager.h"
#include "engine/device/calendar.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playthrough/road.h"
#include "screens/map/stage_select_manager.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using Reply = support::LoopbackServer::Reply;
using testing::HasSubstr;

constexpr char kWorldButton[] = "Events/Event";
constexpr char kEventButton[] = "Window/Event1";
// Carries "Loading..." as well as "Network error", and reads as empty once the notice is gone.
constexpr char kNotice[] = "Notice/Window/Text";

// Leaves the choice of server to the derived fixtures, which add it to the settings in SetUp,
// before a test starts the game.
class Event : public Road {
protected:
    /// Opens the map again, which is when it asks for the event.
    void VisitMap() {
        engine::Scenes::Load("StageSelect000");
        game->Settle();
        DismissAnnouncements();
    }

    /// The showcase content has some, and they cover the map.
    void DismissAnnouncements() {
        for (const char* answer :
             {"InformationDialog/Window/Negative", "InformationDialog/Window/Positive"}) {
            // Tested first because a dialog need not be up, or need not have this answer; the
            // helper then does nothing.
            if (Reaches(answer))
                Press(answer);
        }
    }

    // The stars are written after the start, so the map is loaded a second time to be built from
    // them. Fourteen cleared stages are the fewest that open the event: with 13 its button shows a
    // lock.
    void LaunchOnMap(size_t cleared = 14) {
        Start("StageSelect000");
        Record().stageStars.assign(cleared, 1);
        VisitMap();
    }

    /// The texts of the shown labels whose paths end so.
    std::vector<std::string> Texts(std::string_view pathEnd) {
        std::vector<std::string> texts;
        // The order of FindAll is kept, and callers rely on it when they compare whole lists or
        // pick the second band.
        for (const engine::Label* label : engine::FindAll<engine::Label>()) {
            if (label->object().Path().ends_with(pathEnd))
                texts.push_back(label->Text());
        }
        return texts;
    }
};

class ShowcaseEvent : public Event {
protected:
    void SetUp() override { settings += "[servers]\ncontent = \"showcase\"\n"; }
    void TearDown() override {
        Event::TearDown();
        // The stages are static data that a test may have filled, and would otherwise still be
        // there for the next one.
        Event1StageData::data().clear();
    }

    void SetClock(std::chrono::local_days day, std::chrono::minutes time) {
        // MoveClock takes a span, not a time, so this passes the distance from now: at 12:00, a
        // call for 09:30 on the day before moves the clock by -26.5 hours. The floor is needed
        // because the difference may be finer than milliseconds.
        game->MoveClock(std::chrono::floor<std::chrono::milliseconds>(day + time - engine::Calendar::Now()));
    }
};

TEST_F(ShowcaseEvent, CountsDownAndClosesByTheServersDate) {
    LaunchOnMap(13);
    EXPECT_TRUE(game->Look().FindSprite("Event/Face/Lock"));
    EXPECT_FALSE(Reaches(kWorldButton));

    LaunchOnMap();
    // Taken once, before the clock moves, so that all the cases count from the same day.
    const auto today = std::chrono::floor<std::chrono::days>(engine::Calendar::Now());
    // The texts fit an event that ends at 18:00 on day 3, counted from the start of the current
    // hour. At 18:30 on day 2 that leaves 24 hours, shown as 1 day; at 19:30 it leaves 23 hours.
    // Days are rounded down: 4 days and 8 hours read as 4 days. An empty text stands for a closed
    // event, before its start or after its end, and its button must then be out of reach.
    const struct {
        int day;
        std::chrono::minutes time;
        std::string left;
    } cases[] = {
        {-1, 9h + 30min, ""},
        {-1, 10h + 30min, "4 days left"},
        {1, 16h + 30min, "2 days left"},
        {2, 18h + 30min, "1 days left"},
        {2, 19h + 30min, "23 hours left"},
        {3, 17h + 30min, "1 hours left"},
        {3, 18h + 30min, ""},
    };
    for (const auto& test : cases) {
        SetClock(today + std::chrono::days(test.day), test.time);
        Press(kWorldButton);
        EXPECT_EQ(Text("Event1/Face/Date"), test.left);
        EXPECT_EQ(Reaches(kEventButton), !test.left.empty()) << test.left;
        Press("EventWindow/Window/Close");
    }

    // Just after the end the map still has the button and the window merely shows no time left.
    // Two days later the button itself is gone, which takes a new visit to see.
    SetClock(today + std::chrono::days(5), 18h + 30min);
    VisitMap();
    EXPECT_FALSE(Reaches(kWorldButton));
}

TEST_F(ShowcaseEvent, AWorldWithoutStagesSaysSoAndCanBeLeft) {
    LaunchOnMap();
    Press(kWorldButton);
    Press(kEventButton);
    EXPECT_EQ(Text("Notice/Text"), "There are no stages here yet.");

    Press("Notice/Leave");
    // The mode is static and would outlast the notice, so leaving has to put it back.
    EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Normal);
    EXPECT_EQ(Text("Notice/Text"), "");
}

TEST_F(ShowcaseEvent, AClearReachesTheRanking) {
    // Filled before the launch, so that the event's world has a stage 001 to press.
    Event1StageData::data() = Stages(2, 10);
    LaunchOnMap();
    Press(kWorldButton);
    Press(kEventButton);
    Press("Map/001");
    EnterStage();
    Hit();
    ASSERT_EQ(StarsShown(), 3);

    // Static as well, so whatever the clear left in it would carry over into the map loaded next.
    StageSelectManager::autoNextStageOpen = false;
    VisitMap();
    Press(kWorldButton);
    Press("Window/Details");
    EXPECT_THAT(Text("Information/Rows/Text"), testing::StartsWith("Aurora Festival\n\nEvent period:\n"));
    EXPECT_THAT(Text("Information/Rows/Text"), HasSubstr("◆Rule:\nPlayers are ranked"));

    Press("Tabs/Star");
    EXPECT_EQ(Text("OwnRank"), "Your rank : [2222FF]1");
    EXPECT_THAT(Texts("/Point"), testing::ElementsAre("★3"));

    Press("Tabs/Gift");
    EXPECT_THAT(Texts("/Count"), testing::ElementsAre("30", "1", "5", "3", "5"));
    EXPECT_EQ(Texts("/Band").at(1), "Rank.2 ～ 3");
    // The points belonged to the ranking, so none may remain once another tab is open.
    EXPECT_THAT(Texts("/Point"), testing::IsEmpty());

    Press("Header/Back");
    EXPECT_EQ(Scene(), "StageSelect000");
}

/// Against a server that answers as the test says, by the last name of the path.
class ScriptedEvent : public Event {
protected:
    void SetUp() override {
        settings += fmt::format("[servers]\ngame = \"{}\"\n", server.Url());
        // With these two replies the server's date is one hour before the event's end, so the
        // event is open unless a test answers otherwise.
        AnswerEvent("07/27 18:00");
        Answer("loadDateTime", {.body = R"({"dt_y":"2025","dt_M":"7","dt_d":"27","dt_h":"17"})"});
    }

    // Replaces the reply for that name until the next call. The lock is shared with the server's
    // handler, which reads the same map.
    void Answer(const std::string& name, Reply reply) {
        const std::scoped_lock lock(mutex);
        replies[name] = std::move(reply);
    }

    // Varies the ttl end alone. The time left follows from it, not from eventEndDatetime, which
    // lies months later.
    void AnswerEvent(const std::string& end) {
        const Json event = {{"eventId", 7},
                            {"eventStartDatetime", "07/01 00:00"},
                            {"eventEndDatetime", "12/31 24:00"},
                            {"ttlStartDatetime", "07/20 10:00"},
                            {"ttlEndDatetime", end}};
        Answer("LoadCurrentEvent", {.body = Json{{"EventInfoBean", event}}.dump()});
    }

    /// The second player has no stars.
    void AnswerRanking(int players) {
        Json rows = Json::array();
        for (int place = 0; place < players; ++place)
            rows.push_back({{"userName", "Ann"}, {"userValue", place == 1 ? 0 : 500 - place}});
        Answer("LoadEventUserRank", {.body = Json{{"EventUserRankDtoList", rows}}.dump()});
    }

private:
    // The mutex and the replies are declared before the server, whose handler uses them: members
    // are destroyed in reverse order, so the server goes first.
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    support::LoopbackServer server{[this](const support::LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex);
        // Takes what follows the last slash; without a slash, rfind gives npos, and npos + 1 is 0,
        // which keeps the whole path. A name that was not set gets a default Reply.
        return replies[request.path.substr(request.path.rfind('/') + 1)];
    }};
};

TEST_F(ScriptedEvent, ADateThatCannotBeReadMeansNoEvent) {
    // Hour 24 is valid as the end of a day: from 17 it leaves 7 hours.
    AnswerEvent("07/27 24:00");
    LaunchOnMap();
    Press(kWorldButton);
    EXPECT_EQ(Text("Event1/Face/Date"), "7 hours left");

    for (const char* end :
         {"", "07/27", "soon, maybe", "09/31 10:00", "13/01 10:00", "07/27 25:00", "07/27 -1:00"}) {
        AnswerEvent(end);
        VisitMap();
        EXPECT_FALSE(Reaches(kWorldButton)) << end;
    }

    // The end is good again, so what hides the event here is the server's own date, with a month
    // in letters and neither day nor hour.
    AnswerEvent("07/27 18:00");
    Answer("loadDateTime", {.body = R"({"dt_y":"2025","dt_M":"July"})"});
    VisitMap();
    EXPECT_FALSE(Reaches(kWorldButton));
}

TEST_F(ScriptedEvent, TheRankingShowsAtMost200AndSkipsThoseWithoutStars) {
    Start("Cage");
    // The limit applies before the skipping: of 250 players the first 200 are taken, and the one
    // without stars leaves 199 rows. The others keep their places, so the second row says "3rd".
    // Going from 250 to 150 to 180 also shows that old rows do not linger.
    for (const auto& [players, rows] : {std::pair{250, 199u}, {150, 149u}, {180, 179u}}) {
        AnswerRanking(players);
        Press("Tabs/Star");
        const std::vector<std::string> ranks = Texts("/Rank");
        ASSERT_EQ(ranks.size(), rows);
        EXPECT_EQ(ranks[1], "3rd");
        EXPECT_EQ(Text("OwnRank"), "Your rank : [2222FF]out of range");
        Press("Tabs/HowTo");
    }
}

TEST_F(ScriptedEvent, AnEmptyRankingSaysSo) {
    Start("Cage");
    // Goes from empty to one player and back, so the message has to disappear as well as appear.
    for (const auto& [players, empty] : {std::pair{0, true}, {1, false}, {0, true}}) {
        AnswerRanking(players);
        Press("Tabs/Star");
        EXPECT_EQ(game->Look().ShowsText("No records yet"), empty) << players << " players";
        Press("Tabs/HowTo");
    }
}

TEST_F(ScriptedEvent, TwoHundredRowsScrollByDragAndWheelInsideTheirPanel) {
    AnswerRanking(250);
    Start("Cage");
    Press("Tabs/Star");
    // Reads what is visible, so clipped rows do not count, whereas Texts also finds those.
    const auto shownRanks = [this] {
        std::vector<std::string> ranks;
        for (const drive::Look::Label& label : game->Look().labels) {
            if (label.path.ends_with("/Rank"))
                ranks.push_back(label.text);
        }
        return ranks;
    };
    ASSERT_FALSE(shownRanks().empty());
    EXPECT_EQ(shownRanks().front(), "1st");
    EXPECT_LE(shownRanks().size(), 8u) << "the rest is clipped";

    // Y grows upwards, so this pulls the list up by 360 and brings later rows into view.
    game->Down({0, -200});
    game->Move({0, 160});
    EXPECT_NE(shownRanks().front(), "1st");
    game->Up({0, 160});

    // Far more than the length of the list, so it stops at the end: place 200, although the server
    // sent 250.
    game->Wheel({0, 0}, -1000);
    game->Step(240);
    EXPECT_EQ(shownRanks().back(), "200th");
}

TEST_F(ScriptedEvent, ItsNamesStayOnTheirOneLine) {
    // Each line break character becomes one space, so "\r\n" leaves two, and the line separator
    // U+2028 in the gift's name leaves one.
    const Json event = {{"eventId", 7}, {"eventNameEn", "Aurora\r\nFestival"}};
    Answer("LoadCurrentEvent", {.body = Json{{"EventInfoBean", event}}.dump()});
    const Json player = {{"userName", "Ann\nBee"}, {"userValue", 3}};
    Answer("LoadEventUserRank", {.body = Json{{"EventUserRankDtoList", {player}}}.dump()});
    const Json band = {{"presentCatId", 21}, {"presentVolume", 5}, {"descriptionEn", "Blue\u2028diamonds"}};
    Answer("LoadEventRewards", {.body = Json{{"EventRewardBeanList", {band}}}.dump()});
    Start("Cage");
    EXPECT_THAT(Text("Information/Rows/Text"), testing::StartsWith("Aurora  Festival\n\nEvent period:\n"));

    Press("Tabs/Star");
    EXPECT_THAT(Texts("Row/Name"), testing::ElementsAre("Ann Bee"));
    Press("Tabs/Gift");
    EXPECT_THAT(Texts("Row/Name"), testing::ElementsAre("Blue diamonds"));
}

TEST_F(ScriptedEvent, EveryTabSurvivesABrokenServer) {
    // A dropped connection, an error status, a body that is not JSON, and JSON whose fields have
    // the wrong types.
    const Reply failures[] = {
        {.delivery = support::LoopbackServer::Delivery::Drop},
        {.status = 503},
        {.body = "<html>"},
        {.body = R"({"EventInfoBean": 1, "EventUserRankDtoList": 2, "EventRewardBeanList": [3]})"},
    };
    Start("Cage");
    for (const Reply& failure : failures) {
        for (const char* name : {"LoadCurrentEvent", "LoadEventUserRank", "LoadEventRewards"})
            Answer(name, failure);
        // Ends on HowTo, so that the next failure's first press changes the tab again.
        for (const char* tab : {"Tabs/Star", "Tabs/Gift", "Tabs/HowTo"}) {
            Press(tab);
            EXPECT_EQ(Text(kNotice), "Network error") << tab << failure.body;
            game->Tap({0, 0});
            game->Step();
            EXPECT_EQ(Text(kNotice), "");
        }
    }

    Press("Header/Back");
    // Enough stars for the event, so that its missing button is due to the failed reply.
    Record().stageStars.assign(14, 1);
    VisitMap();
    EXPECT_FALSE(Reaches(kWorldButton));
}

TEST_F(ScriptedEvent, TheScreenCanBeLeftWhileARequestHangs) {
    Answer("LoadEventUserRank", {.delivery = support::LoopbackServer::Delivery::Hang});
    Start("Cage");
    // Plain taps and a fixed number of steps, since the reply never comes.
    game->Tap(game->Look().FindButton("Tabs/Star")->at);
    game->Step(30);
    EXPECT_EQ(Text(kNotice), "Loading...");
    EXPECT_FALSE(Reaches("Tabs/Gift"));

    // An ASSERT, because the next line dereferences the button found.
    ASSERT_TRUE(Reaches("Header/Back"));
    game->Tap(game->Look().FindButton("Header/Back")->at);
    game->Step(120);
    EXPECT_EQ(Scene(), "StageSelect000");
}

}  // namespace

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "core/world/world_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/database.h"
#include "playthrough/road.h"
#include "screens/map/stage_select_manager.h"
#include "server/content.h"
#include "server/server.h"
#include "support/loopback_server.h"

namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using testing::ThrowsMessage;
using Delivery = LoopbackServer::Delivery;
using Mode = WorldManager::Mode;

constexpr int kSecond = engine::Time::kStepsPerSecond;
constexpr const char* kBonusOk = "LoginBonus/Window/OK";

class Gifts : public Road {
protected:
    // Loads the map directly, without going through the title. Calling it again counts as a new
    // visit, on which the game asks about the bonus and the presents afresh.
    void EnterMap() {
        engine::Scenes::Load("StageSelect000");
        game->Step(2);
        game->Settle();
    }

    /// Points the game at a server that gives this reply about the bonus and the presents.
    void Serve(const LoopbackServer::Reply& reply) {
        // The reply is captured by value because the handler outlives this call. Requests that
        // concern neither the bonus nor the presents get an empty object, so a bad reply touches
        // only what is under test. A second call replaces the server, and the settings then name
        // the new one.
        server.emplace([reply](const LoopbackServer::Request& request) {
            const bool asked =
                request.path.ends_with("checkUtil") || request.path.find("Present") != std::string::npos;
            return asked ? reply : LoopbackServer::Reply{.body = "{}"};
        });
        settings = fmt::format("[device]\ncountry = \"US\"\n[servers]\ngame = \"{}\"\n", server->Url());
    }

    static std::string Get(int row) { return fmt::format("Present{}/Get", row); }

    /// Settings that name this game server.
    static std::string Naming(const std::string& url) {
        // Meant to replace the settings as a whole, so nothing from earlier ones remains.
        return fmt::format("[device]\ncountry = \"US\"\n[servers]\ngame = \"{}\"\n", url);
    }

    /// The reports of a present taken among these requests.
    template <class Request>
    static long Reports(const std::vector<Request>& requests) {
        return std::ranges::count_if(
            requests, [](const Request& request) { return request.path.ends_with("requestPresentItem"); });
    }

    /// The presents that a stand-in server counts taken, by its file.
    static int TakenOn(const std::filesystem::path& file) {
        // Reads the database file itself, so it shows what the server has stored and not what the
        // game believes. A present that is still waiting has a NULL time.
        int count = 0;
        engine::Database(file).ForEachRow("SELECT count(*) AS n FROM presents WHERE taken_time IS NOT NULL",
                                          {},
                                          [&](const engine::Database::Row& row) { count = row.Int("n"); });
        return count;
    }

    std::optional<LoopbackServer> server;
};

TEST_F(Gifts, TheBonusCountsDaysRepeatsItsGridAndRestartsAfterAGap) {
    // The grid has 4 columns and 3 rows and repeats after 12 days. Day 11 is index 10, which is
    // column 2 of row 2, or bonus_2_2, and day 13 is index 0 again. The last visit comes two days
    // later, so the run starts over at day 1. `reward` names the field that the day's gift must
    // raise.
    const struct {
        int daysLater, inARow;
        std::string cell;
        int SaveData::Data::*reward;
    } visits[] = {
        {1, 11, "bonus_2_2", &SaveData::Data::diamondPoint},
        {1, 12, "bonus_3_2", &SaveData::Data::diamondPoint},
        {1, 13, "bonus_0_0", &SaveData::Data::chancePoint},
        {1, 14, "bonus_1_0", &SaveData::Data::chancePoint},
        {1, 15, "bonus_2_0", &SaveData::Data::continuePoint},
        {2, 1, "bonus_0_0", &SaveData::Data::chancePoint},
    };
    withLoginBonus = true;
    StartOnMap(0);
    Press(kBonusOk);
    EnterMap();
    EXPECT_EQ(Record().totalLoginDay, 1) << "once a day";

    // Ten days in a row are set by hand, so that the first visit of the table is the eleventh and
    // the turn of the grid comes soon.
    Record().continueLoginTotal = 10;
    for (int total = 1; const auto& visit : visits) {
        game->MoveClock(std::chrono::days(visit.daysLater));
        // Set to a value other than 0, so that the check below can see a new day clear it.
        Record().videoAdsDaily = 3;
        const int before = Record().*visit.reward;
        EnterMap();
        Await(kBonusOk);
        const drive::Look look = game->Look();
        EXPECT_EQ(Text("Window/Continue"), fmt::format("Day {} consecutive login.", visit.inARow));
        EXPECT_EQ(Text("Window/Total"), fmt::format("Day {} total login.", ++total));
        EXPECT_EQ(look.FindSprite(visit.cell + "/BonusFrame")->name, "login_bonus_frame_2");
        // The filters mark the days already past in this round of the grid: 10 of them on day 11,
        // and none on day 13, where the round begins again.
        EXPECT_EQ(std::ranges::count(look.sprites, "login_bonus_filter", &drive::Look::Sprite::name),
                  (visit.inARow - 1) % 12);
        EXPECT_EQ(Record().*visit.reward, before + 1);
        EXPECT_EQ(Record().videoAdsDaily, 0);
        Press(kBonusOk);
        EXPECT_TRUE(Reaches("Hud/Back"));
    }
}

TEST_F(Gifts, TheBonusWaitsForAStageToOpenAndLeavesItsReadyWindow) {
    withLoginBonus = true;
    StartOnMap(1);
    Press(kBonusOk);
    // A new day makes the bonus due at the same time as the opening of stage 2, and the two must
    // not overlap.
    game->MoveClock(std::chrono::days(1));
    WorldManager::SetStageNumber(2);
    StageSelectManager::SetNextStageMotion();
    EnterMap();
    EXPECT_EQ(game->Look().FindSprite("Bonus/Filter"), nullptr);
    Await(kBonusOk);
    // The ready window cannot be reached while the bonus lies over it, and it is still there once
    // the bonus is closed.
    EXPECT_FALSE(Reaches("ReadyWindow/Window/Start"));
    Press(kBonusOk);
    EXPECT_TRUE(Reaches("ReadyWindow/Window/Start"));
}

TEST_F(Gifts, EveryKindOfPresentIsTakenKeptAndRecorded) {
    // The showcase's presents, without its pop-ups.
    const auto showcase = server::Content::Load("showcase", {});
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the game starts.
    std::ofstream(folder / "content.json") << nlohmann::json{{"presents", showcase.presents}};
    settings += "[servers]\ncontent = \"content.json\"\n";
    Start();
    // A taken present leaves the list and the next one moves up, so the first row is pressed each
    // time. Entering the map again fetches the new list.
    for (int present = 0; present < 11; ++present) {
        EnterMap();
        Press("Presents");
        Press(Get(1));
    }
    EXPECT_EQ(WorldManager::worldMode, Mode::Wednesday);
    EXPECT_FALSE(Reaches("Presents"));
    EXPECT_EQ(Sent("requestPresentItem").size(), 11u);

    // The new start makes the values below come from what was saved, and not from memory.
    game->Quit();
    Start();
    const SaveData::Data& data = Record();
    EXPECT_THAT(
        (Numbers{data.diamondPoint, data.continuePoint, data.chancePoint, data.starBubblePoint,
                 data.chanceMax, data.bombBubblePoint, data.allColorBubblePoint, data.sameColorBubblePoint}),
        ElementsAre(5, 2, 9, 2, 6, 2, 2, 2));
    EXPECT_EQ(data.stageStars, Numbers(20, 1));
    EXPECT_EQ(SaveData::instance->stageStarsData.difficult, Numbers(5, 1));
    EXPECT_EQ(SaveData::instance->stageStarsData.wednesday, Numbers(3, 1));
}

TEST_F(Gifts, APresentIsGrantedOnceAndWithinBounds) {
    // This server never notices that one was taken, and its history is the same list.
    Serve({.body = R"({"present_list": [
        {"id": 1, "presentType": 21, "elementVolume": 2147483647},
        {"id": 2, "presentType": 5, "elementVolume": -9},
        {"id": 3, "presentType": 17, "elementVolume": 1},
        {"id": 4, "presentType": 31, "elementVolume": 2000000000, "elementId": 2},
        {"id": 5, "presentType": 21, "elementVolume": -7}]})"});
    StartOnMap(0);
    // With 7 diamonds, adding 2147483647 would overflow an int. The total is expected to stop at
    // 999,999,999.
    Record().diamondPoint = 7;
    // The present of stars gives 2 to each stage. The first stage has 3 already and the second has
    // 1, so both keeping the better value and raising the lower one are seen.
    Record().stageStars = {3, 1};
    Press("Presents");
    EXPECT_EQ(Text("Present3/Text"), "Version not supported");
    EXPECT_FALSE(Reaches(Get(3)));

    Press("RecordTab");
    EXPECT_FALSE(Reaches(Get(1)));
    // The click is sent to the object itself, past the check of what a finger could reach. Even so
    // a row of the history must pay nothing.
    engine::Object::Find("Present1")->Send("OnClick");
    EXPECT_EQ(Record().diamondPoint, 7);

    Press("GiftTab");
    Press(Get(1));
    // The exchange reads the total and sets it to 0, so a second payment of the same present would
    // show as anything but 0.
    EXPECT_EQ(std::exchange(Record().diamondPoint, 0), 999'999'999);
    engine::Object::Find("Present1")->Send("OnClick");
    Press("GiftTab");
    EXPECT_FALSE(Reaches(Get(1)));
    EXPECT_EQ(Record().diamondPoint, 0);

    // A present takes nothing away, though it counts as taken.
    const int lives = Record().chancePoint;
    Press(Get(2));
    EXPECT_EQ(Record().chancePoint, lives);
    Record().diamondPoint = 7;
    Press(Get(5));
    EXPECT_EQ(Record().diamondPoint, 7);
    EXPECT_FALSE(Reaches(Get(5)));
    // The present with a negative volume adds nothing, but the server must still hear that it was
    // taken.
    EXPECT_TRUE(std::ranges::any_of(server->Requests(), [](const LoopbackServer::Request& request) {
        return request.path.ends_with("requestPresentItem") &&
               std::ranges::count(request.form, std::pair<std::string, std::string>("present_id", "5")) == 1;
    }));
    Press(Get(4));
    // Loading again drops what is only in memory, so the stars compared below are the saved ones.
    // Their number is held to 10,000 though the present names 2,000,000,000.
    SaveData::instance->Load();
    Numbers stars(10'000, 2);
    stars.front() = 3;
    EXPECT_EQ(Record().stageStars, stars);
}

TEST_F(Gifts, APresentIsPaidOnceThoughTheServerIsNotToldThatItWasTakenUntilLater) {
    // A far server, which hears of the welcome present's taking only once `refusing` is over.
    const server::Server far(server::Options{.database = folder / "far.db"});
    std::atomic<bool> refusing = true;
    const LoopbackServer proxy([&](const LoopbackServer::Request& request) {
        // Only the report is refused. The list still passes through, so the far server goes on
        // offering the present that the player already has.
        if (refusing && request.path.ends_with("requestPresentItem"))
            return LoopbackServer::Reply{.status = 503};
        return LoopbackServer::Forward(far.Url(), request);
    });
    settings = Naming(proxy.Url());
    const auto told = [&] { return Reports(proxy.Requests()); };

    StartOnMap(0);
    Press("Presents");
    Press(Get(1));
    EXPECT_EQ(Record().diamondPoint, 5);

    // Offered again, it is shown taken, and the server is told again at launch, and not again as the list
    // shows it.
    for (int launch = 2; launch <= 3; ++launch) {
        SCOPED_TRACE(fmt::format("launch {}", launch));
        game->Quit();
        // Counted after the old game has quit, so that its last requests are not taken for those
        // of the new launch.
        const auto toldBefore = told();
        Start();
        const auto toldAtLaunch = told();
        EXPECT_GT(toldAtLaunch, toldBefore);
        Press("Menu/Play");
        Press("Stages");
        Press("Presents");
        EXPECT_EQ(Text("Present1/Text"), "Welcome to Plinkett!");
        EXPECT_FALSE(Reaches(Get(1)));
        EXPECT_EQ(told(), toldAtLaunch) << "once a launch";
        EXPECT_EQ(Record().diamondPoint, 5);
    }
    EXPECT_EQ(TakenOn(folder / "far.db"), 0);

    // From here on the report gets through, and the launch alone must deliver it, without the
    // present being opened or paid again.
    refusing = false;
    game->Quit();
    StartOnMap(0);
    EXPECT_EQ(TakenOn(folder / "far.db"), 1) << "told at launch";
    EXPECT_FALSE(Reaches("Presents")) << "nothing waits";
    EXPECT_EQ(Record().diamondPoint, 5);
}

TEST_F(Gifts, EachServerPaysItsOwnPresentsThoughTheyAreNumberedAlike) {
    // Every stand-in numbers its presents from 1, and welcomes each player with 5 diamonds.
    const server::Server named(server::Options{.database = folder / "named.db"});
    // The built-in settings are copied into the table here, before the loop changes them.
    const struct {
        const char* first;
        std::string settings;
        bool builtIn;
    } cases[] = {
        {"the game's own stand-in", settings, true},
        {"a stand-in that the settings name", Naming(named.Url()), false},
    };
    for (int row = 0; const auto& [first, firstSettings, builtIn] : cases) {
        SCOPED_TRACE(first);
        // The game goes before its data folder is changed. A folder of its own gives each row a
        // new player, with nothing taken yet.
        game.reset();
        dataFolder = fmt::format("data{}", row);
        const std::filesystem::path otherFile = folder / fmt::format("other{}.db", row++);
        const server::Server other(server::Options{.database = otherFile});
        const std::filesystem::path firstFile =
            builtIn ? folder / dataFolder / "server.db" : folder / "named.db";

        settings = firstSettings;
        StartOnMap(0);
        Press("Presents");
        Press(Get(1));
        EXPECT_EQ(Record().diamondPoint, 5);

        game->Quit();
        settings = Naming(other.Url());
        StartOnMap(0);
        Press("Presents");
        Press(Get(1));
        // Both presents have the number 1, so a record of taken presents kept by number alone
        // would refuse the second. Paid apart they make 5 + 5 = 10.
        EXPECT_EQ(Record().diamondPoint, 10) << "the other server's welcome";
        game->Settle();
        EXPECT_EQ(TakenOn(otherFile), 1);

        // The first server forgets that it was taken, and offers it again, on a port of its own this time.
        game->Quit();
        // Clearing the time makes the first server offer its present again, as if the report had
        // never come. The total must stay at 10 and the report must be repeated.
        engine::Database(firstFile).Execute("UPDATE presents SET taken_time = NULL");
        settings = firstSettings;
        StartOnMap(0);
        Press("Presents");
        EXPECT_FALSE(Reaches(Get(1)));
        EXPECT_EQ(Record().diamondPoint, 10);
        // Waits for the report to be answered before the database is read.
        game->Settle();
        EXPECT_EQ(TakenOn(firstFile), 1) << "told again";
    }
}

TEST_F(Gifts, OneServerSpelledTwoWaysIsOneServerThatPaysOnceAndIsToldOfItsPresent) {
    // The port of the second row is the default, which only root may listen on.
    const struct {
        int port;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "http://LOCALHOST:{}", "http://localhost:{}"},
        {80, "http://127.0.0.1:{}", "http://127.0.0.1"},
    };
    for (int row = 0; const auto& [port, first, second] : cases) {
        SCOPED_TRACE(first);
        game.reset();
        dataFolder = fmt::format("data{}", row);
        const std::filesystem::path farFile = folder / fmt::format("far{}.db", row++);
        const server::Server far(server::Options{.database = farFile});
        // The report of a present is lost until `refusing` is over.
        std::atomic<bool> refusing = true;
        std::optional<LoopbackServer> proxy;
        // Where the port may not be opened, the test is skipped from here. That row stands last,
        // so the one before it has been checked by then.
        try {
            proxy.emplace(
                [&](const LoopbackServer::Request& request) {
                    if (refusing && request.path.ends_with("requestPresentItem"))
                        return LoopbackServer::Reply{.status = 503};
                    return LoopbackServer::Forward(far.Url(), request);
                },
                LoopbackServer::Security::Plain, port);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }

        // The patterns come from the table, so they need fmt::runtime. A pattern without a
        // placeholder leaves the port unused, which fmt allows.
        settings = Naming(fmt::format(fmt::runtime(first), proxy->Port()));
        StartOnMap(0);
        Press("Presents");
        Press(Get(1));
        EXPECT_EQ(Record().diamondPoint, 5);

        game->Quit();
        settings = Naming(fmt::format(fmt::runtime(second), proxy->Port()));
        StartOnMap(0);
        Press("Presents");
        EXPECT_EQ(Text("Present1/Text"), "Welcome to Plinkett!");
        // The report was refused, so the far server still offers the present. That it cannot be
        // taken rests on the game's own record, which has to know both spellings as one server.
        EXPECT_FALSE(Reaches(Get(1))) << "taken under the other spelling";
        EXPECT_EQ(Record().diamondPoint, 5);

        refusing = false;
        game->Quit();
        StartOnMap(0);
        EXPECT_EQ(TakenOn(farFile), 1) << "told at launch";
        EXPECT_FALSE(Reaches("Presents")) << "nothing waits";
    }
}

TEST_F(Gifts, OneServerFileIsOneServerThatPaysOnceWhicheverKindUsedItFirst) {
    using testing::AllOf;
    using testing::HasSubstr;
    // Each row says which kind of server opens the file first and what the other kind must say
    // when it is refused.
    const struct {
        const char* first;
        bool sharedFirst;  ///< plinkett-server on the game's own data folder, else the game's built-in one.
        testing::Matcher<std::string> refusal;
    } cases[] = {
        {"plinkett-server", true,
         AllOf(HasSubstr("server.db is plinkett-server's, not the game's own stand-in's"),
               HasSubstr("name that server under game ="), HasSubstr("what was saved before is kept"))},
        {"the built-in stand-in", false,
         AllOf(HasSubstr("server.db is the game's own stand-in's, not plinkett-server's"),
               HasSubstr("give plinkett-server a --data-dir of its own"),
               HasSubstr("what was saved before is kept"))},
    };
    const std::string builtIn = settings;
    for (int row = 0; const auto& [first, sharedFirst, refusal] : cases) {
        SCOPED_TRACE(first);
        game.reset();
        dataFolder = fmt::format("data{}", row++);
        const std::filesystem::path file = folder / dataFolder / "server.db";
        std::filesystem::create_directories(folder / dataFolder);
        const server::Options shared{.database = file, .keeper = server::Keeper::SharedServer};
        // Empty while the built-in server is in use. The proxy looks into it at each request, so
        // it can be replaced while the proxy keeps its address.
        std::optional<server::Server> far;
        // plinkett-server keeps its address across its launches.
        const LoopbackServer proxy([&](const LoopbackServer::Request& request) {
            return LoopbackServer::Forward(far->Url(), request);
        });
        // plinkett-server on the game's own data folder, named in the settings, or else the built-in one.
        const auto serve = [&](bool byShared) {
            settings = builtIn;
            if (byShared) {
                far.emplace(shared);
                settings = Naming(proxy.Url());
            }
        };
        serve(sharedFirst);
        StartOnMap(0);
        Press("Presents");
        Press(Get(1));
        EXPECT_EQ(Record().diamondPoint, 5);

        // The report is lost, and the other kind starts once the first has stopped. What it offers is taken.
        game->Quit();
        far.reset();
        engine::Database(file).Execute("UPDATE presents SET taken_time = NULL");
        std::string said;
        // The refusal can come from either place: plinkett-server fails as it is created, and the
        // built-in one as the game starts. If neither throws, `said` stays empty and the match
        // below fails.
        try {
            serve(!sharedFirst);
            StartOnMap(0);
            Press("Presents");
            Press(Get(1));
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
        EXPECT_THAT(said, refusal);
        // Both are let go before the file is opened again, as either may have been started by the
        // attempt.
        game.reset();
        far.reset();

        // The first kind again, which offers it as taken and is told again.
        serve(sharedFirst);
        StartOnMap(0);
        // The total is still 5, so the refused attempt has neither paid the present again nor lost
        // what was saved.
        EXPECT_EQ(Record().diamondPoint, 5);
        Press("Presents");
        EXPECT_FALSE(Reaches(Get(1)));
        game->Settle();
        EXPECT_EQ(TakenOn(file), 1);
    }
}

TEST_F(Gifts, AReportGoesOnlyToTheServerThatOfferedThePresentAndEndsWhenItIsRefusedForGood) {
    const server::Server far(server::Options{.database = folder / "far.db"});
    const server::Server other(server::Options{.database = folder / "other.db"});
    std::atomic<int> refusal = 503;  // What a report gets, in place of the far server's answer.
    const LoopbackServer proxy([&](const LoopbackServer::Request& request) {
        if (request.path.ends_with("requestPresentItem"))
            return LoopbackServer::Reply{.status = refusal};
        // Together with the 404 the list becomes empty. A report sent from then on can come only
        // from the game's own memory of the taking, and not from seeing the present listed again.
        if (refusal == 404 && request.path.ends_with("requestPresentList"))
            return LoopbackServer::Reply{.body = R"({"present_list": []})"};
        return LoopbackServer::Forward(far.Url(), request);
    });
    settings = Naming(proxy.Url());
    StartOnMap(0);
    Press("Presents");
    Press(Get(1));
    EXPECT_EQ(Reports(proxy.Requests()), 1);

    game->Quit();
    settings = Naming(other.Url());
    StartOnMap(0);
    // The report for the far server is still owed at this point. Both servers number their
    // presents alike, so sending it here would mark the wrong present as taken.
    EXPECT_EQ(Reports(other.Received()), 0) << "the far server's present";
    EXPECT_TRUE(Reaches("Presents"));
    EXPECT_EQ(TakenOn(folder / "other.db"), 0);

    // 404: the far server has lost the present, and will never have it again.
    refusal = 404;
    game->Quit();
    settings = Naming(proxy.Url());
    StartOnMap(0);
    // The first report met a 503, which leaves it owed, and this launch sends it once more. The
    // 404 then settles it, so the next launch adds none and the count stays at 2.
    EXPECT_EQ(Reports(proxy.Requests()), 2) << "sent again at launch";
    game->Quit();
    StartOnMap(0);
    EXPECT_EQ(Reports(proxy.Requests()), 2) << "answered";
    EXPECT_EQ(Record().diamondPoint, 5);
}

TEST_F(Gifts, APresentListedAgainAfterItsTakingIsToldAtMostOnceALaunchAndNeverOnceRefusedForGood) {
    // A 404 is final, so the reports are 1, 0, 0, 0. A 503 leaves the report owed. A 200 settles
    // it, but the present is listed again at the next launch and so is reported again. Both of
    // these give one report in each of the four launches.
    const struct {
        const char* answer;  ///< What the report gets, in place of the far server's answer.
        int status;
        std::vector<long> told;  ///< Reports in each launch: the taking's, then three more.
    } cases[] = {
        {"refused for good", 404, {1, 0, 0, 0}},
        {"no answer, as the server is down", 503, {1, 1, 1, 1}},
        {"an answer from a server that forgets", 200, {1, 1, 1, 1}},
    };
    for (int row = 0; const auto& [answer, status, told] : cases) {
        SCOPED_TRACE(answer);
        game.reset();
        dataFolder = fmt::format("data{}", row);
        // It never hears of the taking, and so lists the present still.
        const server::Server far(server::Options{.database = folder / fmt::format("far{}.db", row++)});
        const LoopbackServer proxy([&far, status = status](const LoopbackServer::Request& request) {
            // The far server is kept from hearing of the report even when the answer is 200, so
            // its list does not change in any row.
            if (request.path.ends_with("requestPresentItem"))
                return LoopbackServer::Reply{.status = status, .body = "{}"};
            return LoopbackServer::Forward(far.Url(), request);
        });
        settings = Naming(proxy.Url());
        std::vector<long> toldEach;
        for (size_t launch = 0; launch < told.size(); ++launch) {
            if (game)
                game->Quit();
            // The requests of all launches pile up in the proxy, so each launch is measured as a
            // difference.
            const auto before = Reports(proxy.Requests());
            // The map asks for the list as it loads, and the window asks again as it opens and as it shuts.
            StartOnMap(0);
            Press("Presents");
            if (launch == 0)
                Press(Get(1));
            // Closing and opening the window makes the game ask for the list again, which offers a
            // second chance to repeat the report within the same launch.
            Press("GiftWindow/Window/Close");
            Press("Presents");
            EXPECT_EQ(Text("Present1/Text"), "Welcome to Plinkett!");
            EXPECT_FALSE(Reaches(Get(1))) << "taken, at launch " << launch + 1;
            toldEach.push_back(Reports(proxy.Requests()) - before);
        }
        EXPECT_EQ(toldEach, told);
        EXPECT_EQ(Record().diamondPoint, 5);
    }
}

TEST_F(Gifts, TwoHundredPresentsScrollByDragAndWheelInsideTheirPanel) {
    std::vector<std::string> presents;
    // Each present holds one diamond, and doubled braces stand for single ones in fmt's patterns.
    for (int id = 1; id <= 200; ++id)
        presents.push_back(fmt::format(R"({{"id": {}, "presentType": 21, "elementVolume": 1}})", id));
    Serve({.body = fmt::format(R"({{"present_list": [{}]}})", fmt::join(presents, ","))});
    StartOnMap(0);
    Press("Presents");
    EXPECT_TRUE(Reaches(Get(1)));
    EXPECT_FALSE(Reaches(Get(9))) << "the rest is clipped";

    game->Down({0, -150});
    // The drag moves the content up by 300, which takes the first row out of the panel. It is
    // checked before the finger lifts, so the list follows the drag itself.
    game->Move({0, 150});
    EXPECT_FALSE(Reaches(Get(1)));
    game->Up({0, 150});

    game->Wheel({0, 0}, -1000);
    // Gives the list time to come to rest at its end, so that the last row can be pressed where it
    // is seen.
    game->Step(4 * kSecond);
    EXPECT_TRUE(Reaches(Get(200)));
    Press(Get(200));
    // One diamond means that the press reached a single row, and that the drag and the wheel took
    // no present on the way.
    EXPECT_EQ(Record().diamondPoint, 1);
}

TEST_F(Gifts, ABadServerGivesNothingAndBlocksNothing) {
    // The replies range from no answer at all to JSON that parses but has the wrong types, such as
    // a list for is_renzoku and an object for an id.
    const LoopbackServer::Reply replies[] = {
        {.delivery = Delivery::Drop},
        {.delivery = Delivery::Hang},
        {.status = 500},
        {.body = "<html>"},
        {.body = R"({"bonus_flg": 1, "is_renzoku": [], "present_list": [{"id": {}}]})"},
    };
    withLoginBonus = true;
    for (const auto& reply : replies) {
        // The old game goes first, since Serve replaces the server that it was talking to.
        game.reset();
        Serve(reply);
        Start();
        engine::Scenes::Load("StageSelect000");
        // A request that hangs may never settle, so there the game is only stepped for a fixed
        // time.
        if (reply.delivery != Delivery::Hang)
            game->Settle();
        game->Step(2 * kSecond);
        EXPECT_EQ(Record().totalLoginDay, 0);
        EXPECT_FALSE(Reaches("Presents"));
        ASSERT_TRUE(Reaches("Hud/Back"));
        // Leaving the map has to work whatever the server did, so the way back to ModeSelect is
        // tried for each reply.
        game->Tap(game->Look().FindButton("Hud/Back")->at);
        game->Step(2 * kSecond);
        EXPECT_EQ(Scene(), "ModeSelect");
    }
}

}  // namespace

/*
 * Drives the ranking screen of a running game and compares what it displays, read back through
 * game->Look(), with what a server told it. One test shares a real server::Server between two
 * players; the others that need replies script them through a LoopbackServer. The server's address
 * goes into the settings text, and the game is started after that. Between them the tests cover
 * the star, world and local lists, names and numbers that are not to be taken at face value, and
 * requests that fail, hang or come late.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "framework/net/game_server.h"
#include "screens/ranking/ranking_index.h"
#include "server/server.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

class Ranking : public support::Play {
protected:
    void UseServer(const std::string& url, const std::string& country = "US") {
        // Replaces the whole settings text instead of adding to it, so a second call for another
        // country leaves one [device] section, not two.
        settings = fmt::format("[device]\ncountry = \"{}\"\n[servers]\ngame = \"{}\"\n", country, url);
    }

    /// A game server that answers the requests for rankings so, and has nothing to say to the others.
    void Serve(LoopbackServer::Handler rankings) {
        // The suffix matches loadRankingList and loadStarRankingList alike, so one handler answers
        // for both unless it looks at the path itself.
        loopback.emplace([rankings = std::move(rankings)](const LoopbackServer::Request& request) {
            return request.path.ends_with("RankingList") ? rankings(request)
                                                         : LoopbackServer::Reply{.body = "{}"};
        });
        UseServer(loopback->Url());
    }

    /// The rows in view, each as its rank, name and points.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // A Rank label opens a row, and the Name and Point labels after it are joined on: "1st",
        // "Ann" and "★2" become "1st Ann ★2". A name or point that comes before the first rank is
        // dropped, since back() needs a row to exist.
        for (const auto& [path, text] : game->Look().labels) {
            if (path.ends_with("Row/Rank"))
                rows.push_back(text);
            else if (!rows.empty() && (path.ends_with("Row/Name") || path.ends_with("Row/Point")))
                rows.back() += " " + text;
        }
        return rows;
    }

    // Gives "" for a label that is not in view, so expecting "" is met by a missing label as well
    // as by an empty one.
    std::string Text(std::string_view label) {
        const drive::Look look = game->Look();
        return look.FindLabel(label) ? look.FindLabel(label)->text : "";
    }

    bool Reaches(std::string_view button) { return game->Look().FindButton(button) != nullptr; }

    /// A press that does not wait for the server.
    void Tap(std::string_view button) {
        // A failed ASSERT returns from this method alone: it keeps the null button below from
        // being followed, but the calling test goes on.
        ASSERT_TRUE(Reaches(button)) << button;
        game->Tap(game->Look().FindButton(button)->at);
    }

    void Rename(const std::string& name) {
        game->Press("NameField");
        game->Type(name);
        game->Settle();
    }

    // Optional so that a test can put another server in its place or, with reset(), leave the
    // address with nothing behind it.
    std::optional<LoopbackServer> loopback;
};

TEST(RankingRow, RanksReadAsOrdinals) {
    // stoi stops at the suffix, so "113th" goes in as 113 and has to come back whole. The teens
    // are the exceptions to st, nd and rd, also past a hundred.
    for (const std::string rank :
         {"1st", "2nd", "3rd", "4th", "10th", "11th", "12th", "13th", "21st", "102nd", "113th"})
        EXPECT_EQ(RankingIndex::Ordinal(std::stoi(rank)), rank);
}

TEST_F(Ranking, TwoPlayersSeeEachOtherByPeriodAndUnderTheirNewNames) {
    // Atomic, as the server may read its clock on another thread while the test moves the day on.
    std::atomic<int> day = 0;
    const server::Server shared({.database = folder / "server.db", .now = [&] {
                                     return std::chrono::sys_days(2030y / 5 / 5) +
                                            std::chrono::days(day.load()) + 12h;
                                 }});
    std::filesystem::create_directory(folder / "other");
    // Swaps the two save folders by way of a third name, so calling it twice brings the first
    // player back. The game is ended first, so that it is not running on a folder while that is
    // renamed. The server's database lies outside both folders and keeps what each player sent.
    const auto changePlayer = [&](const std::string& country) {
        game.reset();
        std::filesystem::rename(folder / "data", folder / "swap");
        std::filesystem::rename(folder / "other", folder / "data");
        std::filesystem::rename(folder / "swap", folder / "other");
        UseServer(shared.Url(), country);
    };
    const auto play = [&](const std::string& name, int stars, int score) {
        Start().Press("Ranking");
        EXPECT_EQ(Text("OwnRank"),
                  name == "Ann" ? "Your rank : [2222FF]out of range" : "現在の順位 : [2222FF]圏外");
        SaveData::instance->data.stageStars = {stars};
        SaveData::instance->StageSave(0, 1, stars);
        // The score is reported directly, without a round being played. Ann gets 900 points and 2
        // stars on the first day, さくら 400 points and 3 stars on the second, so stars and points
        // order them differently.
        JsonManager::Report(URL::InsertUserScore(),
                            {Post::DeviceID, Global::deviceId, Post::UserValue01, score});
        Rename(name);
    };

    UseServer(shared.Url());
    play("Ann", 2, 900);
    ++day;
    changePlayer("JP");
    play("さくら", 3, 400);

    changePlayer("US");
    Start().Press("Ranking");
    EXPECT_THAT(Rows(), ElementsAre("1st さくら ★3", "2nd Ann ★2"));
    EXPECT_EQ(Text("OwnRank"), "Your rank : [2222FF]2");
    EXPECT_EQ(Text("NameField/Text"), "Ann");
    EXPECT_TRUE(game->Look().ShowsSprite("jp"));
    EXPECT_FALSE(Reaches("Today"));

    game->Press("World");
    EXPECT_THAT(Rows(), ElementsAre("1st さくら 400pt"));
    EXPECT_EQ(Text("OwnRank"), "");
    // Choosing the list and the period already in view must not ask again, so the count of
    // requests stays at 1.
    game->Press("World");
    game->Press("Today");
    EXPECT_EQ(shared.Received("loadRankingList").size(), 1u);
    game->Press("Yesterday");
    EXPECT_THAT(Rows(), ElementsAre("1st Ann 900pt"));
    game->Press("All");
    EXPECT_THAT(Rows(), ElementsAre("1st Ann 900pt", "2nd さくら 400pt"));
    Rename("Annabel");

    changePlayer("JP");
    Start().Press("Ranking");
    EXPECT_THAT(Rows(), ElementsAre("1st さくら ★3", "2nd Annabel ★2"));
    EXPECT_EQ(Text("OwnRank"), "現在の順位 : [2222FF]1位");
}

TEST_F(Ranking, LocalScoresNeedNoRequestAndCanBeLeft) {
    Start("Ranking");
    for (const int score : {120, 700})
        SaveData::instance->SaveScore(score);

    for (const char* other : {"Star", "World"}) {
        // Counted before the press, because the lists shown earlier have made requests of their
        // own; only the local list has to add none.
        const size_t requests = Sent("RankingList").size();
        game->Press("Local");
        EXPECT_THAT(Rows(), ElementsAre("1st Player 700pt", "2nd Player 120pt"));
        EXPECT_EQ(Sent("RankingList").size(), requests);
        game->Press(other);
        EXPECT_THAT(Rows(), IsEmpty());
        EXPECT_TRUE(game->Look().ShowsText("No records yet"));
    }
}

TEST_F(Ranking, TakesNothingFromTheServerOnTrust) {
    Serve([](const auto&) {
        return LoopbackServer::Reply{.body = R"({"selfRank": 4, "rankList": [
            {"point": 9, "userName": "[FF0000]Red", "countryCode": "diamond"},
            {"point": 0, "userName": "Idle", "countryCode": "FR"},
            {"point": 5, "userName": "Lost", "countryCode": "ZZ"}]})"};
    });
    Start("Ranking");
    // Idle has no points and gets no row, yet still takes up second place, so Lost stays 3rd
    // instead of moving up.
    EXPECT_THAT(Rows(), ElementsAre("1st [FF0000]Red ★9", "3rd Lost ★5"));
    EXPECT_EQ(Text("OwnRank"), "Your rank : [2222FF]out of range") << "a player with no stars has no rank";
    for (const RankingIndex* row : engine::FindAll<RankingIndex>()) {
        EXPECT_EQ(row->countrySprite->Name(), "");
        EXPECT_FALSE(row->playerName->colorCodes);
    }
}

TEST_F(Ranking, AServersTextsStayOnTheirOneLine) {
    // Each control character or line separator turns into one space, so "\r\n" gives two. An octal
    // escape ends after three digits, so "\177c" is the delete character followed by the letter c.
    const struct {
        const char* sent;
        const char* shown;
    } names[] = {
        {"Ann\nBee", "Ann Bee"},     {"Ann\r\nBee\n", "Ann  Bee "},
        {"a\tb\177c\x1b", "a b c "}, {"さくら\u0085\u2028\u2029花", "さくら   花"},
        {"Ann Bee", "Ann Bee"},
    };
    Serve([&](const auto&) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& name : names)
            rows.push_back({{"point", 9}, {"userName", name.sent}, {"insertTime", "05/05\n12:00"}});
        return LoopbackServer::Reply{.body = nlohmann::json{{"rankList", rows}}.dump()};
    });
    Start("Ranking");

    const std::vector<RankingIndex*> shown = engine::FindAll<RankingIndex>();
    ASSERT_EQ(shown.size(), std::size(names));
    // The last name has nothing to replace, so its height is that of one line; a name that still
    // broke would print taller.
    const float lineHeight = shown.back()->playerName->PrintedBounds().height;  // Of the plain name.
    for (size_t i = 0; i < std::size(names); ++i) {
        const RankingIndex& row = *shown[i];
        EXPECT_EQ(row.playerName->Text(), names[i].shown);
        EXPECT_EQ(row.playerName->PrintedBounds().height, lineHeight) << names[i].shown;
        EXPECT_EQ(row.date->Text(), "05/05 12:00");
    }
}

TEST_F(Ranking, AFailureFallsBackToTheStarsAndNeverBlocks) {
    // Both lists fail in turn. After World fails the screen is back on the stars, which is why the
    // Today button, shown with the world's list, cannot be reached.
    const auto expectFailure = [&] {
        Start("Ranking");
        EXPECT_EQ(Text("Notice/Window/Text"), "Network error");
        game->Press("World");
        EXPECT_EQ(Text("Notice/Window/Text"), "Network error");
        EXPECT_FALSE(Reaches("Today"));
        game->Tap({0, 0});
        EXPECT_EQ(Text("Notice/Window/Text"), "");
    };
    // These are text that is no JSON, JSON that is cut off, and sound JSON whose rankList is a
    // number instead of a list.
    for (const char* junk : {"<html>", "{\"rankList\": [", R"({"rankList": 7})"}) {
        SCOPED_TRACE(junk);
        Serve([junk](const auto&) { return LoopbackServer::Reply{.body = junk}; });
        expectFailure();
    }
    // The settings still hold the old address, so this time nothing answers there at all.
    loopback.reset();
    expectFailure();
}

TEST_F(Ranking, CanBeLeftWhileTheServerHangsAndSaysSoAfterAMinuteOfSilence) {
    // The world's list never comes, and the stars that the screen falls back to are refused.
    Serve([](const LoopbackServer::Request& request) {
        if (request.path.ends_with("loadRankingList"))
            return LoopbackServer::Reply{.delivery = LoopbackServer::Delivery::Hang};
        return LoopbackServer::Reply{.status = 500};
    });
    Start("Ranking");
    game->Tap({0, 0});
    Tap("World");
    game->Game().Runtime().Web().Wait(std::chrono::milliseconds(200));  // Long enough to have sent it all.
    const int64_t asked = engine::Time::StepCount();
    // A tap here closed the notice of a failure, but "Loading..." has to stay while the reply is
    // awaited.
    game->Tap({0, 0});
    EXPECT_EQ(Text("Notice/Window/Text"), "Loading...");
    const int64_t almostAMinute = int64_t{59} * engine::Time::kStepsPerSecond;
    // The steps already taken since the request are subtracted, so this stops 59 seconds after it.
    // The 2 seconds that follow lead to 61, just past the minute.
    game->Step(static_cast<int>(asked + almostAMinute - engine::Time::StepCount()));
    EXPECT_EQ(Text("Notice/Window/Text"), "Loading...");
    game->Step(2 * engine::Time::kStepsPerSecond);
    game->Settle();  // The stars are asked for again.
    EXPECT_EQ(Text("Notice/Window/Text"), "Network error");

    // With this set, Back leads to the stage selection, the scene expected at the end.
    MainManager::instance->SetRankingToStage();
    game->Tap({0, 0});
    Tap("World");
    EXPECT_EQ(Text("Notice/Window/Text"), "Loading...");
    EXPECT_FALSE(Reaches("Local"));
    Tap("Back");
    game->Step(120);
    EXPECT_EQ(game->Look().scene, "StageSelect000");
}

TEST_F(Ranking, ALateReplyDoesNotReplaceTheChosenList) {
    std::atomic<bool> released = false;
    Serve([&](const auto&) {
        // Blocks while the value is false and returns at once when it is true, so a request that
        // arrives after the release is not held up.
        released.wait(false);
        return LoopbackServer::Reply{.body = "junk"};
    });
    Start();
    SaveData::instance->SaveScore(50);
    Tap("Ranking");
    game->Step(120);
    Tap("Local");
    released = true;
    released.notify_all();
    // Lets the junk reply come in. Were it still heeded, it would bring up the failure notice and
    // put the stars in place of the local scores.
    game->Settle();
    EXPECT_THAT(Rows(), ElementsAre("1st Player 50pt"));
    EXPECT_EQ(Text("Notice/Window/Text"), "");
}

TEST_F(Ranking, TwoHundredRowsScrollByDragAndWheel) {
    Serve([](const auto&) {
        std::vector<std::string> rows;
        for (int rank = 1; rank <= 200; ++rank)
            rows.push_back(fmt::format(R"({{"point": {}, "userName": "P{}"}})", 201 - rank, rank));
        return LoopbackServer::Reply{.body = fmt::format(R"({{"rankList": [{}]}})", fmt::join(rows, ","))};
    });
    Start("Ranking");
    EXPECT_EQ(Rows().front(), "1st P1 ★200");
    EXPECT_LE(Rows().size(), 6u) << "the rest is clipped";

    // The drag covers 360 units and takes four rows out at the top. The rows are read before Up,
    // while the list is still held.
    game->Down({0, -200});
    game->Move({0, 160});
    EXPECT_EQ(Rows().front(), "5th P5 ★196");
    game->Up({0, 160});

    // Far more than the list is long, so it has to stop at its end with the last row in view.
    game->Wheel({0, 0}, -1000);
    game->Step(240);
    EXPECT_EQ(Rows().back(), "200th P200 ★1");

    game->Press("World");
    EXPECT_EQ(Rows().front(), "1st P1 200pt");
}

}  // namespace

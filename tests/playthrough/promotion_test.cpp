/*
 * Runs the game against a loopback server that hands out the promotion's files, and checks when
 * the page and the icon show, which links open, and what happens when files are bad or never come.
 * VisitWith completes the set of files, starts the server and calls Visit, which launches the
 * game, loads the mode select scene and waits for the downloads. Pass and SecondsShown then move
 * game time on, so the timings tested don't depend on how fast the replies came.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/device/time.h"
#include "engine/net/web_client.h"
#include "engine/scene/scenes.h"
#include "services/promotion/page_manager.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

using namespace std::chrono_literals;
using Harrowmere::Behaviour::More::PageManager;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

constexpr auto kPatience = 10s;
const Reply kMissing{.status = 404};
const Reply kHang{.delivery = LoopbackServer::Delivery::Hang};

Reply Text(std::string body) {
    return {.body = std::move(body)};
}

Reply Picture(int width) {
    return Text(engine::Image::OfSize(width, 1).EncodePng());
}

class Promotion : public support::Play {
protected:
    using Files = std::map<std::string, Reply>;

    /// Starts on a server whose files are sound but for `files`, and goes to the mode select screen.
    void VisitWith(Files files) {
        // insert leaves a key that is already there alone, so a test's own "option.txt" wins over
        // the sound one.
        files.insert({{"url.txt", Text("https://sister.example/")},
                      {"icon.png", Picture(2)},
                      {"bg.png", Picture(2)},
                      {"open.txt", Text("X,0,Y,0.5,W,1,H,0.5")},
                      {"close.txt", Text("w,1,h,1,z,any,odd")},
                      {"option.txt", Text("TIME,2,delay,3\n")}});
        // The game of the previous visit goes first, so that none is running while its server is
        // replaced.
        game.reset();
        server.emplace([files](const LoopbackServer::Request& request) {
            // Takes the name after the last slash. A name outside the set makes at() throw. The
            // files are captured by copy, as the server goes on answering after this method has
            // returned.
            return files.at(request.path.substr(request.path.rfind('/') + 1));
        });
        // A reply that hangs would use up the whole wait, so such a set gets 1 second instead of
        // 10.
        const bool hangs = std::ranges::any_of(
            files, [](const auto& file) { return file.second.delivery == kHang.delivery; });
        Visit(fmt::format("servers.promotion = '{}'", server->Url()), hangs ? 1s : kPatience);
    }

    /// Game time stands still until the replies have come, or `patience` has run out.
    void Visit(const std::string& lines, std::chrono::seconds patience = kPatience) {
        settings = lines;
        Start();
        // Dialogs may come one after another, so this goes on until none is left to cover the
        // screen.
        while (game->Look().FindButton("InformationDialog/Window/Negative"))
            game->Press("InformationDialog/Window/Negative");
        engine::Scenes::Load("ModeSelect");
        game->Step(2);
        game->Game().Runtime().Web().Wait(patience);
        game->Step(2);
    }

    // The cast drops any part of a step.
    void Pass(float seconds) { game->Step(static_cast<int>(seconds * engine::Time::kStepsPerSecond)); }
    bool ShowsIcon() { return game->Look().FindLabel("MoreIcon/Button/Face/Caption") != nullptr; }
    bool ShowsPage() { return game->Look().FindLabel("Page/Notice") != nullptr; }
    static bool PageLives() { return engine::FindFirst<PageManager>() != nullptr; }

    /// The whole seconds, of the next 22, in the middle of which the page is up.
    std::vector<int> SecondsShown() {
        std::vector<int> shown;
        // Looks at half past each second: a page up from 2.0 to 4.9 is seen at 2.5, 3.5 and 4.5,
        // which gives 2, 3, 4. The call uses up 22 seconds of game time, so whatever is checked
        // after it is the state at the end.
        for (int second = 0; second < 22; ++second) {
            Pass(0.5f);
            if (ShowsPage())
                shown.push_back(second);
            Pass(0.5f);
        }
        return shown;
    }

    std::optional<LoopbackServer> server;
};

TEST_F(Promotion, StaysAwayByDefaultAndFallsBackOnTheMakersPage) {
    Visit("");
    EXPECT_THAT(SecondsShown(), IsEmpty());
    EXPECT_FALSE(ShowsIcon());

    // The temporary server is gone at the end of this statement, which leaves an address where it
    // no longer answers.
    const std::string closedPort = LoopbackServer({}).Url();
    Visit(
        fmt::format("servers.promotion = '{}'\npromotion.maker_page = 'https://maker.example/'", closedPort));
    EXPECT_THAT(SecondsShown(), IsEmpty());
    EXPECT_TRUE(game->Look().ShowsSprite("more_default"));
    game->Press("MoreIcon/Button");
    EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://maker.example/"));
}

TEST_F(Promotion, TheShowcaseOpensItsLinksClosesAndTimesOut) {
    const std::string showcase = "servers.content = 'showcase'";
    Visit(showcase);
    // The page is up from second 1, as the last part of this test shows, so the tap comes while it
    // can be hit.
    Pass(1.5f);
    game->Tap({0, 170});
    Pass(1);
    EXPECT_TRUE(ShowsPage()) << "neither the page nor the card behind it answers there";
    game->Tap({0, -335});
    Pass(1);
    EXPECT_FALSE(PageLives());
    game->Press("MoreIcon/Button");
    EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://example.com/moonbrew?from=page",
                                                 "https://example.com/moonbrew?from=icon"));

    Visit(showcase);
    Pass(1.5f);
    game->Tap({198, 382});
    Pass(1);
    EXPECT_FALSE(PageLives());
    EXPECT_THAT(game->OpenedLinks(), IsEmpty()) << "the icon lies behind the close button";

    Visit(showcase);
    EXPECT_THAT(SecondsShown(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Promotion, ShowsWhatItsServerGetsRight) {
    // Without usable options the page waits 10 seconds and stays for 10. The sound options, a
    // delay of 3 and a time of 2, put it up in seconds 3 and 4 instead.
    const std::vector<int> late{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Only the width is over the limit, as Picture makes its images one pixel high.
    const Reply huge = Picture(engine::Image::kLargestSide + 1);
    const struct {
        std::string name;
        Files files;
        bool icon;
        std::vector<int> page;
    } cases[] = {
        {"all is well", {}, true, {3, 4}},
        {"no options", {{"option.txt", kMissing}}, true, late},
        {"an option that is no number", {{"option.txt", Text("time,2,delay,soon")}}, true, late},
        {"half an option", {{"option.txt", Text("time,2,delay")}}, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"an area that is no number", {{"close.txt", Text("w,nan")}}, true, {}},
        {"a close area with no size", {{"close.txt", Text("12abc")}}, true, {}},
        {"a close area off the screen", {{"close.txt", Text("x,1,y,0,w,0.5,h,1")}}, true, {}},
        {"an empty link", {{"url.txt", Text("")}}, false, {}},
        {"junk for pictures", {{"icon.png", Text("<html>")}, {"bg.png", Text("<html>")}}, false, {}},
        {"huge pictures", {{"icon.png", huge}, {"bg.png", huge}}, false, {}},
        {"pictures that never come", {{"icon.png", kHang}, {"bg.png", kHang}}, false, {}},
    };
    // The icon and the page fail separately: a bad close area costs the page alone, while an empty
    // link or unusable pictures cost both.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        VisitWith(test.files);
        // Has to come before the other checks, since it plays the 22 seconds by which even a late
        // page, last seen in second 19, must be gone.
        EXPECT_EQ(SecondsShown(), test.page);
        EXPECT_EQ(ShowsIcon(), test.icon);
        EXPECT_FALSE(PageLives());
    }
}

TEST_F(Promotion, OpensOnlyWebLinksAndPrefersTheOpenArea) {
    for (const std::string link : {"https://sister.example/", "file:///etc/passwd"}) {
        const bool isWeb = link.starts_with("https");
        VisitWith({{"url.txt", Text(link)}});
        // Falls within seconds 3 and 4, when the sound options have the page up.
        Pass(3.5f);
        ASSERT_TRUE(ShowsPage());
        // The sound close area has the full width and height, so this tap lies in both areas and
        // must count as one on the open area.
        game->Tap({0, -100});
        Pass(0.1f);
        EXPECT_FALSE(ShowsPage());
        // Expects one copy of the link if it is a web link, and an empty list if not. The page
        // closes either way.
        EXPECT_EQ(game->OpenedLinks(), std::vector<std::string>(isWeb ? 1 : 0, link));
        EXPECT_EQ(ShowsIcon(), isWeb);
    }
}

TEST_F(Promotion, DoesNotFollowAPlayerWhoLeavesInMidDownload) {
    VisitWith({{"icon.png", kHang}, {"option.txt", kHang}});
    ASSERT_TRUE(PageLives());
    game->Tap(game->Look().FindButton("Back")->at);
    EXPECT_THAT(SecondsShown(), IsEmpty());
    EXPECT_EQ(game->Look().scene, "Title");

    server.reset();  // The downloads end, with nobody left to tell.
    EXPECT_TRUE(game->Settle());
}

}  // namespace

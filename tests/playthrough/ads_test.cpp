/*
 * Walks through the title, the map and a stage and compares the cards on each screen with a short
 * text such as "3 AdIcon". One test uses the default settings and expects no card anywhere, and
 * the other uses the showcase content and follows each kind through showing, opening its link and
 * closing. Shown steps the game before it counts, so it also moves time on.
 */
#include <algorithm>

#include "playthrough/road.h"

namespace {

using testing::ElementsAre;

class Ads : public Road {
protected:
    /// Counts the cards of each kind on the screen, such as "2 AdIcon 1 AdBanner".
    std::string Shown() {
        game->Step(10);
        std::string shown;
        for (const std::string kind : {"AdIcon", "AdBanner", "AdInterstitial", "AdDialog"}) {
            // A card is counted by its heading alone, so its other labels do not count it again.
            // The kinds are listed in a fixed order, which makes the text comparable.
            const auto count =
                std::ranges::count_if(game->Look().labels, [&](const drive::Look::Label& label) {
                    return label.path.ends_with("Card/Heading") && label.path.find(kind) != std::string::npos;
                });
            if (count > 0)
                shown += (shown.empty() ? "" : " ") + std::to_string(count) + " " + kind;
        }
        return shown;
    }

    void SetUp() override {
        withInterstitials = true;
        UseStages(Stages(10, 5));
    }
};

TEST_F(Ads, NoneAppearsWithDefaultSettingsWhetherOrNotTheServerAnswers) {
    // The first settings name a server that does not answer and the second name none. Neither may
    // bring up a card.
    for (const char* servers : {"[servers]\ngame = \"http://127.0.0.1:1\"\n", ""}) {
        SCOPED_TRACE(servers);
        settings = servers;
        Start();
        EXPECT_EQ(Shown(), "");
        Press("Menu/Play");
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(Reaches("More"));
        Press("Stages");
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Ads, EveryKindLoadsShowsAndClosesWithTheShowcase) {
    constexpr char kLink[] = "https://example.com/plinkett/more";
    settings += "[servers]\ncontent = \"showcase\"\n";
    Start();  // Fills the cache, so that the title need not race the server's reply.
    Start();
    EXPECT_EQ(Shown(), "3 AdIcon 1 AdInterstitial");
    Press("AdInterstitial/Content/Close");
    EXPECT_EQ(Shown(), "3 AdIcon");

    Press("InformationDialog/Window/Negative");
    game->Key(engine::Key::Back);
    Press("AdDialog/Content/Neutral");
    EXPECT_EQ(Shown(), "3 AdIcon");
    EXPECT_THAT(game->OpenedLinks(), ElementsAre(kLink));

    Press("Menu/Play");
    Press("More");
    EXPECT_EQ(Shown(), "2 AdIcon 1 AdInterstitial");
    Press("Picture/Card");
    EXPECT_THAT(game->OpenedLinks(), ElementsAre(kLink, kLink));
    Press("AdInterstitial/Content/Close");

    // Three stages with a star let the test go on to the third one on the map.
    Record().stageStars.assign(3, 1);
    Press("Stages");
    EXPECT_EQ(Shown(), "1 AdBanner");
    Press("Map/003");
    EXPECT_EQ(Shown(), "1 AdIcon 1 AdBanner");
    EnterStage();
    EXPECT_EQ(Shown(), "");

    Hit();
    Await("AdInterstitial/Content/Close");
    // The end of the stage is awaited by the close button of its interstitial, which has to go
    // before the dialog and the result window can be pressed.
    EXPECT_EQ(Shown(), "4 AdIcon 1 AdInterstitial");
    Press("AdInterstitial/Content/Close");
    Press("InformationDialog/Window/Positive");
    Press("Result/Window/Contents/Back");
    EXPECT_EQ(Shown(), "1 AdBanner");
    // A single request serves all the screens visited, so moving between them does not ask for the
    // table again.
    EXPECT_EQ(Sent("loadAdTable2").size(), 1u);
}

}  // namespace

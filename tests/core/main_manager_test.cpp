/*
 * Runs the whole application through launches, pauses, quits and purchases, and checks the save
 * record, the scheduled notices and the requests sent to the servers. Time is driven by hand:
 * steps move the game along, and MoveClock shifts the clock to imitate time spent away. Several
 * tests launch the game repeatedly, because what matters is what one run leaves for the next. The
 * rest cover unreachable servers and the language of button captions.
 */
#include "core/main_manager.h"

#include <fmt/format.h>

#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/sprite.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr int kSecond = engine::Time::kStepsPerSecond;

SaveData::Data& Record() {
    return SaveData::instance->data;
}

// Sets the count and the countdown together, since what is gained over a stretch of time depends
// on both.
void SetLives(int lives, float secondsToNext) {
    Record().chancePoint = lives;
    Record().addChanceTimer = secondsToNext;
}

class Application : public support::Play {
protected:
    const auto& Notices() { return game->Game().Notifications().Entries(); }
};

TEST_F(Application, LivesComeBackWhilePlayingUpToTheCapacity) {
    Start();
    SetLives(3, 0.5f);
    // Checks two steps before and two steps after the half second, which leaves room for rounding
    // in the timer.
    game->Step(kSecond / 2 - 2);
    EXPECT_EQ(Record().chancePoint, 3);
    game->Step(4);
    EXPECT_EQ(Record().chancePoint, 4);

    Record().addChanceTimer = 0.5f;
    game->Step(2 * kSecond);
    EXPECT_EQ(Record().chancePoint, 5);
    // Reaching the capacity of 5 puts the countdown back to its full 1800 seconds, where it stays
    // although time goes on.
    EXPECT_EQ(Record().addChanceTimer, 1800);
}

TEST_F(Application, LivesComeBackWhileMinimisedAndWhileClosed) {
    // Each case starts with 600 seconds to the next life, and later ones take 1800. Of 4000
    // seconds, 600 and 1800 bring two lives, and the remaining 1600 leave 200 on the timer. Of
    // 10,000, three lives fill the capacity and the rest is dropped. A century is over 3.1 billion
    // seconds, more than a 32-bit int holds.
    const struct {
        const char* name;
        int lives;
        std::chrono::seconds away;
        int livesAfter;
        float timerAfter;
    } cases[] = {
        {"less than the timer", 2, 500s, 2, 100},
        {"the rest of an interval is carried", 2, 4000s, 4, 200},
        {"never past the capacity", 2, 10'000s, 5, 1800},
        {"lives above the capacity stay", 7, 4000s, 7, 1800},
        {"a clock set back takes nothing", 2, -4000s, 2, 600},
        {"a century", 0, std::chrono::years(100), 5, 1800},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto expectCaughtUp = [&](const char* absence) {
            EXPECT_EQ(Record().chancePoint, test.livesAfter) << absence;
            // The tolerance covers the little game time that passes around the absence itself.
            EXPECT_NEAR(Record().addChanceTimer, test.timerAfter, 3) << absence;
        };

        Start();
        SetLives(test.lives, 600);
        game->Pause();
        game->MoveClock(test.away);
        game->Resume();
        expectCaughtUp("minimised");

        // Every launch begins at the same moment, so the time away is put before this one's end.
        Start().MoveClock(-test.away);
        SetLives(test.lives, 600);
        game->Quit();
        Start();
        expectCaughtUp("closed");

        SetLives(test.lives, 600);
        game->Pause();
        game->MoveClock(test.away);
        game->Quit();
        // Reads back what Quit wrote, without a new launch, so the time away must already be
        // counted in the saved record.
        SaveData::instance->Load();
        expectCaughtUp("closed while minimised");
    }
}

TEST_F(Application, SchedulesTheLivesFullNoticeOnlyWhileThePlayerIsAway) {
    Start();
    game->Pause();
    EXPECT_THAT(Notices(), IsEmpty()) << "the lives are full";
    game->Resume();

    // With 3 of 5 lives, the notice is due after the current countdown, its fraction dropped, and
    // one full interval: 120 + 1800 = 1920 seconds.
    SetLives(3, 120.9f);
    game->Pause();
    ASSERT_THAT(Notices(), SizeIs(1));
    EXPECT_EQ(Notices().at(0).due - engine::Time::Now(), 1920s);
    EXPECT_EQ(Notices().at(0).text, "Life was all recovered.");
    game->Resume();
    EXPECT_THAT(Notices(), IsEmpty());

    // True means that notices are turned off, contrary to what the name suggests.
    Record().notificationFlag = true;
    game->Pause();
    EXPECT_THAT(Notices(), IsEmpty()) << "notifications are off";
    game->Resume();

    Record().notificationFlag = false;
    Global::country = "JP";
    MainManager::instance->ApplicationQuit();
    // The quit asked for inside the game is carried out during a step. The notice then stays
    // scheduled, as no one resumes.
    game->Step();
    ASSERT_THAT(Notices(), SizeIs(1));
    EXPECT_EQ(Notices().at(0).title, "プリンケット");
}

TEST_F(Application, CountsAPlayPeriodOnceHoweverItEnds) {
    const auto quitFromTheDialog = [] { MainManager::instance->ApplicationQuit(); };
    // Some endings pass through two events that could each report the period, such as a pause and
    // then a quit.
    const std::vector<std::function<void()>> endings{
        [&] { game->Quit(); },
        [&] { game->Pause(), game->Quit(); },
        [&] { game->Pause(), game->Resume(), game->Quit(); },
        [&] { quitFromTheDialog(), game->Step(); },
        [&] { quitFromTheDialog(), game->Quit(); },
    };
    Start();
    for (int played = 0; const auto& end : endings) {
        // Subtracts the steps already taken in this run, so each period lasts ten seconds in all.
        game->Step(10 * kSecond - static_cast<int>(engine::Time::StepCount()));
        EXPECT_NEAR(MainManager::instance->playTimeTotal, played += 10, 0.01);
        end();
        ASSERT_TRUE(game->HasQuit());
        int reported = 0;
        // Adds up all the reports, so a period that was sent twice would show as 20.
        for (const server::Request& login : Sent("insertUserLogin"))
            reported += login.Number("total_playtime");
        EXPECT_EQ(reported, 10);
        Start();
        EXPECT_EQ(Record().playTime, played);
    }
}

TEST_F(Application, GetsADeviceIdAtTheFirstLaunchAndReportsTheSecond) {
    Start();
    const std::string id = Global::deviceId;
    ASSERT_NE(id, "");
    EXPECT_THAT(Sent("GetProductList"), SizeIs(1));
    EXPECT_THAT(Sent("insertUserAction"), IsEmpty());
    EXPECT_TRUE(MainManager::bgm->IsPlaying());
    SaveData::instance->StageSave(0, 1, 3);
    SaveData::instance->StageSave(0, 2, 1);
    SaveData::instance->StageSave(1, 1, 2);
    Record().playTime = 12;
    Record().muteFlag = true;
    // Saved explicitly, because the next Start drops this game without quitting it.
    SaveData::instance->Save();

    Start();
    EXPECT_FALSE(MainManager::bgm->IsPlaying());
    // The 12 is the play time set above, and the 6 equals the 3 + 1 + 2 given to StageSave.
    EXPECT_THAT(Sent("updateUserStatus").at(0).fields,
                ElementsAre(Pair("device_id", id), Pair("country_code", "US"), Pair("user_name", "Player"),
                            Pair("user_state01", "2"), Pair("user_state02", "12"), Pair("user_state03", "1"),
                            Pair("user_state04", "6"), Pair("app_ver", "2")));
    EXPECT_THAT(Sent("insertUserAction").at(0).fields,
                ElementsAre(Pair("device_id", id), Pair("action_category", "0")));
    EXPECT_THAT(Sent("loadIncentiveFlgResource").at(0).fields,
                ElementsAre(Pair("device_id", id), Pair("country_code", "us"), Pair("disp_type", "3")));
    game->Quit();

    Start();
    EXPECT_EQ(Record().loginTotal, 3);
    // The action goes out at the second launch only, neither at the first nor at this third one.
    EXPECT_THAT(Sent("insertUserAction"), IsEmpty());
}

TEST_F(Application, WorksAndSavesWithEveryServerUnreachable) {
    // The temporary server is destroyed at the end of this statement, so its address leads to a
    // port that no longer answers.
    const std::string closedPort = support::LoopbackServer({}).Url();
    settings += fmt::format("[servers]\ngame = '{0}'\npurchase = '{0}'\nanalytics = '{0}'\npromotion = '{0}'",
                            closedPort);
    EXPECT_EQ(Start().Look().scene, "Title");
    EXPECT_EQ(Global::deviceId, "");
    // The purchase cannot go through and must credit nothing, while the ticket set next must still
    // be saved.
    MainManager::instance->Purchase("diamond1", true, {});
    Record().continuePoint = 2;
    game->Settle();
    game->Quit();

    Start();
    EXPECT_EQ(Record().loginTotal, 2);
    EXPECT_EQ(Record().continuePoint, 2);
    EXPECT_EQ(Record().diamondPoint, 0);
}

TEST_F(Application, CreditsEachProductAndSavesAtOnceAndRefusesAnUnknownOne) {
    // Each case starts from an empty record with 2 lives. The life product adds 5 and may pass the
    // capacity, giving 7.
    const struct {
        const char* product;
        int diamonds, tickets, lives;
        bool known = true;
    } cases[] = {
        {"itempack", 0, 0, 2, false}, {"", 0, 0, 2, false},   {"diamond1", 1, 0, 2},  {"diamond2", 6, 0, 2},
        {"diamond3", 12, 0, 2},       {"diamond4", 30, 0, 2}, {"diamond5", 60, 0, 2}, {"diamond6", 90, 0, 2},
        {"continueticket", 0, 1, 2},  {"lifepoint", 0, 0, 7},
    };
    Start();
    int told = 0;
    MainManager::instance->SetBuySuccessAction([&] { ++told; });
    for (int payment = 0; const auto& test : cases) {
        SCOPED_TRACE(test.product);
        Record() = {};
        Record().chancePoint = 2;
        // Writes the starting values to disk, so that the Load below finds a credit only if
        // crediting saved it.
        SaveData::instance->Save();
        HM::Purchase::PurchaseJson purchase;
        purchase.productId = test.product;
        // A fresh id for each payment, as IsCredited tells payments apart by it.
        purchase.transactionId = fmt::format("payment-{}", ++payment);
        if (test.known)
            MainManager::instance->BuySuccessDiamond(purchase);
        else
            EXPECT_THROW(MainManager::instance->BuySuccessDiamond(purchase), std::invalid_argument);
        SaveData::instance->Load();
        EXPECT_EQ(std::tuple(Record().diamondPoint, Record().continuePoint, Record().chancePoint),
                  std::tuple(test.diamonds, test.tickets, test.lives));
        EXPECT_EQ(SaveData::instance->IsCredited(purchase.transactionId), test.known);
    }
    // Eight products are credited, yet the action runs once: it is used up by the first.
    EXPECT_EQ(told, 1) << "the first that is credited";
}

TEST_F(Application, SwitchesCaptionsOnlyToTheChosenButtonLanguage) {
    Start();
    engine::Object& hidden = engine::Object::Create("Template");
    // Captions must be switched on inactive objects too, or they would show the old language once
    // activated.
    hidden.SetActive(false);
    const auto& caption = hidden.Add<engine::Sprite>("back");
    const auto& picture = hidden.Add<engine::Sprite>("window");

    engine::Prefs::DeleteAll();
    Global::country = "JP";
    MainManager::AllSpriteTranslationJapanese();
    EXPECT_TRUE(MainManager::GetLanguageIsJapanese(false));
    EXPECT_EQ(caption.Name(), "back") << "buttons begin in English, in Japan too";

    engine::Prefs::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageJapanese);
    MainManager::AllSpriteTranslationJapanese();
    // The repeated call must not add a second "_jp", and the English call after it does nothing
    // while Japanese is the chosen language.
    MainManager::AllSpriteTranslationJapanese();
    MainManager::AllSpriteTranslationEnglish();
    EXPECT_EQ(caption.Name(), "back_jp");
    EXPECT_EQ(picture.Name(), "window");

    engine::Prefs::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageEnglish);
    MainManager::AllSpriteTranslationEnglish();
    EXPECT_EQ(caption.Name(), "back");
}

}  // namespace

#include <array>

#include "engine/device/random.h"
#include "framework/android/user_data.h"
#include "framework/net/ad_table/json_manager.h"
#include "services/ads/ad_java_object.h"
#include "services/ads/ad_manager.h"
#include "services/ads/banner_manager.h"
#include "support/request_test.h"

namespace Harrow::Android::Ad {
namespace {

using engine::AndroidArguments;
using Company = AdController::Company;
using Status = AdTable::Status;
using enum AdController::AdType;

class AdsTest : public support::RequestTest {
protected:
    // One call received by a fake plug-in class. Equality covers the method and its arguments, so
    // comparing two lists checks order, count and values together; PrintTo makes a mismatch
    // readable in the test output.
    struct Call {
        std::string method;
        AndroidArguments arguments;

        bool operator==(const Call&) const = default;
        friend void PrintTo(const Call& call, std::ostream* out) {
            *out << call.method << testing::PrintToString(call.arguments);
        }
    };
    using Calls = std::vector<Call>;

    AdsTest() {
        engine::AndroidClass device;
        // The lambda reads `country` at each call, so a test can switch country midway without
        // registering the class again.
        device.statics.Define("getCountryCode", [this] { return country; });
        engine::AndroidBridge::Register(engine::Object::Create("Bridge").Add<UserData>().ClassName(), device);
    }

    /// Starts as a new run does, and lets the table's request end.
    void Launch(const std::string& gameServer) {
        // The previous run's object has to be gone before a new one is made, and at once rather
        // than at the end of a step.
        if (engine::Object* last = AdManager::SceneObject())
            last->DestroyAtOnce();
        // Statics outlive the scene object. Without this reset the new run would start with the
        // previous run's table, and the tests of defaults and caching would prove nothing.
        AdManager::AdTable = AdManager::oldAdTable = nullptr;
        GameSettings::Current().gameServer = gameServer;
        // The name is part of the contract: Reply addresses its messages to "Ads", and the load
        // calls carry it as their first argument.
        engine::Object& object = engine::Object::Create("Ads");
        object.Add<JsonManager>();
        object.Add<AdManager>();
        Step();
        Finish();
    }

    std::string Replying(std::string body) {
        // A list keeps the earlier servers in place when another is added, so servers already
        // running are not moved.
        return servers
            .emplace_back([body = std::move(body)](const auto&) {
                return support::LoopbackServer::Reply{.body = body};
            })
            .Url();
    }

    static void UseTable(AdTable::Rows rows) {
        const auto table = std::make_shared<AdTable>();
        table->List(std::move(rows));
        AdManager::AdTable = table;
    }

    /// A slot whose row always draws `column`.
    static AdController& Slot(AdController::AdType type, int column) {
        // Gives one column 100 and the others 0. Column 0 has no field in the row and takes
        // whatever the five leave over, so Slot(type, 0) makes a row of zeros and draws column 0
        // each time.
        const auto odds = [&](int k) { return k == column ? 100 : 0; };
        UseTable({Status{1, 1, odds(1), odds(2), odds(3), odds(4), odds(5), "https://link.example", "More",
                         "Leave"}});
        auto& slot = engine::Object::Create("Slot").Add<AdController>();
        slot.adSetting = AdSetting::Mediation;
        slot.adType = type;
        return slot;
    }

    /// Gives the plug-in a class that takes every call and never answers.
    void Provide(const std::string& name) {
        // The methods return an empty value and send no message back, so a slot stays waiting
        // until the test calls Reply.
        engine::AndroidObject object;
        for (const std::string method : {"load", "show", "close"}) {
            object.DefineUnchecked(method, [this, method](const AndroidArguments& arguments) {
                calls.push_back({method, arguments});
                return engine::AndroidValue();
            });
        }
        engine::AndroidBridge::Register("com.harrowmere.ad." + name,
                                        {.construct = [object] { return object; }});
    }

    void Reply(const std::string& message, const std::string& id) {
        engine::AndroidBridge::SendMessage("Ads", message, id);
        Step();
    }

    void Play(AdController& slot, bool show) {
        // Builds a callback that notes its name and result, for example "load+" for success and
        // "load-" for failure. The order of the notes is then the order in which the slot
        // reported.
        const auto note = [this](std::string what) {
            return
                [this, what = std::move(what)](bool result) { notes.push_back(what + (result ? "+" : "-")); };
        };
        slot.Play(true, show, note("judge"), note("load"), note("show"), note("close"), note("finally"));
    }

    void TearDown() override {
        AdManager::CloseAll();  // While `calls` is still there.
        RequestTest::TearDown();
    }

    std::string country = "JP";
    std::list<support::LoopbackServer> servers;
    Calls calls;
};

TEST_F(AdsTest, EachAdapterLoadsShowsAndClosesItsOwnClass) {
    // The nend entries pair a key with a number and are sent number first: {"nb", 1} arrives as
    // "1_nb", and the entry without a key as "4_". The three imobile parts are joined the same
    // way, as "p_m_s".
    GameSettings::Current().adInfomation = {
        .mediation = {{"mb"}, {"mi"}},
        .adMob = {{"ai"}, {"ad"}},
        .nend = {{"nb", 1}, {"ni", 2}, {"nc", 3}, {std::nullopt, 4}},
        .aster = {{"as"}},
        .directTap = {{"dt"}},
        .inMobi = {{"ib"}},
        .imobile = {{"p", "m", "s"}},
        .zucks = {{"z"}},
    };
    Launch(server.Url());
    auto& camera = engine::Object::Create("Camera").Add<engine::Camera>();
    engine::Object& target = engine::Object::Create("Target");
    target.transform().MoveTo({0.25f, 0.5f});
    target.transform().SetScale({0.5f, 0.25f, 1});

    // Marks adapters that the test builds directly instead of drawing them through a slot's row.
    // It must not be passed to Slot.
    constexpr int kNeverDrawn = -1;
    const struct {
        AdController::AdType type;
        int column;
        Company company;
        std::string className;
        std::optional<std::string> extra;  ///< Absent where no load is sent.
    } cases[] = {
        {Icon, 1, Company::Nend, "NendIcon", "3_nc"},
        {Icon, 2, Company::Aster, "AsterIcon", "as"},
        {Icon, 3, Company::GameFeat, "GameFeatIcon", "30"},
        {Icon, 4, Company::DirectTap, "DirectTapIcon", "dt"},
        {Banner, 1, Company::Mediation, "MediationBunnerManager", "mb"},
        {Banner, 2, Company::Nend, "NendBanner", "1_nb"},
        {Banner, 3, Company::InMobi, "InMobiBanner", "ib"},
        {Interstitial, 1, Company::AdMob, "AdMobInterstitial", "ai"},
        {Interstitial, 2, Company::GameFeat, "GameFeatInterstitial", ""},
        {Interstitial, 3, Company::Nend, "NendInterstitial", "2_ni"},
        {Interstitial, 4, Company::Harrowmere, "HarrowmereInterstitial", "https://link.example"},
        {Interstitial, kNeverDrawn, Company::Mediation, "MediationInterstitialManager", "mi"},
        {Interstitial, kNeverDrawn, Company::iMobile, "iMobileInterstitial", "p_m_s"},
        {Interstitial, kNeverDrawn, Company::Zucks, "ZucksInterstitial", "z"},
        {Dialog, 1, Company::AdMob, "AdMobDialog", "ad_1"},
        {Dialog, 2, Company::Nend, "NendDialog", "4_"},
        {Dialog, 0, Company::Harrowmere, "AdDialogNormal"},
    };
    for (const auto& [type, column, company, className, extra] : cases) {
        SCOPED_TRACE(className);
        Provide(className);
        std::string id;
        if (column == kNeverDrawn) {
            AdController::AdJavaObject adapter(company, type);
            id = adapter.Id;
            adapter.LoadInterstitial(AdManager::SceneObject(), false, true, 0.5f, 5);
            adapter.ShowInterstitial(false, 2, 3);
            adapter.Close();
        } else {
            AdController& slot = Slot(type, column);
            slot.target = target;
            slot.camera = camera;
            // The row's texts take precedence over these labels: "Leave" replaces "Yes", and
            // "More" fills the empty middle button. "No" has no counterpart in the row and stays.
            slot.alertDialogJapanese = {
                R::drawable::none, "T", "M", {"Yes", slot.object(), "Positive", "v"}, {}, {"No"}};
            slot.Load();
            id = slot.Id();
            EXPECT_EQ(slot.SelectedCompany(), company);
            slot.Show({}, false, 2, 3);
            slot.Close();
        }

        // The form for icons and banners; the two other types replace it below.
        AndroidArguments load{"Ads", id, 240, 160, 453, 266};
        AndroidArguments show;
        if (type == Interstitial) {
            // Arguments are variants, so the type counts as well as the value: 5.0f would not
            // equal an int 5. Slot cases set none of these numbers, so the slot must supply the
            // same ones by itself.
            load = {"Ads", id, false, true, 0.5f, 5.0f};
            show = {false, 2.0f, 3.0f};
        } else if (type == Dialog) {
            load = {"Ads", id};
            // After the icon, title and message, each button takes four places: label, object
            // name, method and value. The middle button's label is therefore at index 7.
            show = {0, "T", "M", "Leave", "Slot", "Positive", "v", "More", "", "", "", "No", "", "", ""};
        }
        Calls expected{{"show", show}, {"close", {}}};
        // An empty string is still sent as a last argument, as for GameFeatInterstitial; only an
        // absent value means that no load is expected.
        if (extra) {
            load.emplace_back(*extra);
            expected.insert(expected.begin(), {"load", load});
        }
        // Taking the list also empties it, so that the next case starts with no calls.
        EXPECT_EQ(std::exchange(calls, {}), expected);
    }
}

TEST_F(AdsTest, ColumnsWinByTheirPercentagesAndLeaveTheGamesStreamAlone) {
    // Columns claim their share in order until 100 is used up, and column 0 gets the rest. With
    // 60, 60, 50 the second gets only 40 and the third nothing; a negative share counts as 0, so
    // -50, 25 leaves 75. An inactive row gives all to column 0, while active 2 still draws
    // although AdEnabled is false.
    const std::pair<Status, std::array<int, 6>> cases[] = {
        {{1, 1, 10, 20, 0, 30, 15}, {25, 10, 20, 0, 30, 15}},
        {{1, 2, 60, 60, 50}, {0, 60, 40, 0, 0, 0}},
        {{1, 1, -50, 25}, {75, 0, 25, 0, 0, 0}},
        {{1, 0, 100}, {100, 0, 0, 0, 0, 0}},
    };
    // A copy of the game's random stream. If the draws below took even one number from the real
    // stream, the two would differ at the end.
    engine::RandomStream untouched = engine::Random();
    for (const auto& [row, percentages] : cases) {
        UseTable({row});
        std::array<int, 6> wins{};
        for (int draw = 0; draw < 100'000; ++draw)
            AdManager::Judge(1, [&](int column, const auto&) { ++wins.at(column); });
        // 100,000 draws divided by 1,000 give a percentage. Half a point allows for chance, but a
        // column with no share must never win, so its tolerance is 0.
        for (size_t column = 0; column < wins.size(); ++column)
            EXPECT_NEAR(wins[column] / 1000.0, percentages[column], percentages[column] ? 0.5 : 0) << column;
        EXPECT_EQ(AdManager::AdEnabled(AdSetting::Mediation), row.active == 1);
    }
    EXPECT_EQ(engine::Random().Next(), untouched.Next());
}

TEST_F(AdsTest, ACountrysRowTakesThePlaceOfTheSlotsOwn) {
    // The rows are out of order on purpose, since Judge finds them by id and not by position. For
    // US, 1001 and 1002 replace 1 and 2. TW has 2001 but no 2002, so setting 2 falls back to 1002;
    // setting 3 has no country row and keeps its own.
    UseTable({std::nullopt, Status{2001}, Status{1001}, Status{1}, Status{2}, Status{1002}, Status{3}});
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"JP", {1, 2, 3, 0}}, {"US", {1001, 1002, 3, 0}}, {"TW", {2001, 1002, 3, 0}}};
    for (const auto& [code, expected] : cases) {
        country = code;
        std::vector<int> ids;
        for (const int setting : {1, 2, 3, 4})
            AdManager::Judge(setting, [&](int, const auto& row) { ids.push_back(row ? row->id : 0); });
        EXPECT_EQ(ids, expected) << country;
    }
    // The country is still TW here, yet the exit dialog gets row 2 and not 1002. A plain number is
    // a position counted from 0: position 2 holds 1001, and 7 is one past the last.
    EXPECT_EQ(AdManager::GetAdStatus(AdSetting::ExitDialog)->id, 2);
    EXPECT_EQ(AdManager::GetAdStatus(2)->id, 1001);
    EXPECT_FALSE(AdManager::GetAdStatus(7));
}

TEST_F(AdsTest, TheLastSoundTableServesTheNextRun) {
    // Nothing has been cached yet, so a failed request leaves the built-in table.
    Launch(Down());
    EXPECT_EQ(AdManager::AdTable->List(), AdTableDefault().List());

    const AdTable::Rows served{Status{7, 1, 1, 2, 3, 4, 5, "a", "パズル", "c", "d", ""}};
    Launch(Replying(R"({"list": [null, {"id": 7, "active": 1, "state01": 1, "state02": 2, "state03": 3,
        "state04": 4, "state05": 5, "string01": "a", "string02": "パズル", "string03": "c", "string04": "d"}]})"));
    EXPECT_TRUE(AdManager::IsConnect);
    EXPECT_EQ(servers.back().Requests().at(0).body, "a=a");

    // This table serves its own run but does not replace the cached one, which is why the failures
    // below bring back row 7 and not row 8.
    Launch(Replying(R"({"list": [{"id": 8, "string02": "one, two"}]})"));
    EXPECT_EQ(AdManager::GetAdStatus(0)->string02, "one, two") << "used, though it cannot be cached";

    // An answer of the wrong shape and no answer at all must end alike, with the cached table and
    // no connection.
    for (const std::string& address : {Replying(R"({"list": 3})"), Down()}) {
        Launch(address);
        EXPECT_EQ(AdManager::AdTable->List(), served);
        EXPECT_FALSE(AdManager::IsConnect);
    }
}

TEST_F(AdsTest, APlayEndsOnceWhateverThePluginDoes) {
    Provide("AsterIcon");
    Provide("GameFeatInterstitial");
    // Registered without a constructor, so that the call fails, unlike NendIcon, which is not
    // registered at all.
    engine::AndroidBridge::Register("com.harrowmere.ad.GameFeatIcon", {});
    Launch(server.Url());

    const struct {
        const char* name;
        AdController::AdType type;
        int column;
        // Messages sent in this order after Play. In the successful case "finally+" follows the
        // show and comes before "close+", so it does not wait for the ad to close.
        Lines replies;
        Lines expected;
    } cases[] = {
        {"all goes well",
         Icon,
         2,
         {"OnLoadSuccess", "OnShowSuccess", "OnCloseSuccess"},
         {"judge+", "load+", "show+", "finally+", "close+"}},
        {"no ad is drawn", Icon, 0, {}, {"judge-", "finally-", "load-", "load-"}},
        {"the class is missing", Icon, 1, {}, {"judge+", "finally-"}},
        {"the call throws", Icon, 3, {}, {"judge+", "finally-"}},
        {"the load fails, and later answers are stale",
         Icon,
         2,
         {"OnLoadFailure", "OnLoadSuccess"},
         {"judge+", "load-", "finally-"}},
        {"the show fails",
         Icon,
         2,
         {"OnLoadSuccess", "OnShowFailure"},
         {"judge+", "load+", "show-", "finally-"}},
        {"the show is never answered", Icon, 2, {"OnLoadSuccess"}, {"judge+", "load+", "show-", "finally-"}},
        {"the plug-in is left to show it", Interstitial, 2, {"OnLoadSuccess"}, {"judge+", "load+"}},
        {"no plug-in is needed", Interstitial, 5, {}, {"judge+", "load+", "show+", "finally+", "close+"}},
    };
    for (const auto& test : cases) {
        AdController& slot = Slot(test.type, test.column);
        Play(slot, true);
        const std::string id = slot.Id();
        for (const std::string& reply : test.replies)
            Reply(reply, id);
        // One step beyond the show's time limit, so that an unanswered show has failed by the time
        // the notes are compared. The interstitial left to the plug-in must gain no note from this
        // wait.
        Step(static_cast<int>(engine::Time::StepsIn(slot.showTimeOut)) + 1);
        EXPECT_EQ(TakeNotes(), test.expected) << test.name;
    }
}

TEST_F(AdsTest, ASlotWaitsForTheTableReloadsAfterACloseAndClosesWithItsObject) {
    Provide("AsterIcon");
    AdController& slot = Slot(Icon, 2);
    slot.showLaterLoad = true;
    // With no table the slot cannot draw yet. Both loads wait for Launch to deliver one, and
    // together they must produce a single "load".
    AdManager::AdTable = nullptr;
    slot.Load();
    slot.Load();
    Launch(Replying(R"({"list": [{"id": 1, "active": 1, "state02": 100}]})"));
    // The close leads to a "close" call and, because of showLaterLoad, to a new load. Destroying
    // the object then closes that second ad.
    Reply("OnCloseSuccess", slot.Id());
    slot.object().Destroy();
    Step();
    for (const Call& call : calls)
        notes.push_back(call.method);
    EXPECT_EQ(notes, (Lines{"load", "close", "load", "close"}));
}

TEST_F(AdsTest, AnAdThatClosesInsideItsLoadReloadsInTheNextStep) {
    // Column 5 needs no plug-in, so the ad loads, shows and closes within Load itself. Reloading
    // on the spot would recurse without end; a count of 1 before the step and 2 after it shows
    // that the reload is put off.
    AdController& slot = Slot(Interstitial, 5);
    slot.load = slot.show = slot.showLaterLoad = true;
    int draws = 0;
    slot.JudgeEvent = [&](bool) { ++draws; };
    slot.Load();
    EXPECT_EQ(draws, 1);
    Step();
    EXPECT_EQ(draws, 2);
}

TEST_F(AdsTest, OfflineTheKeyShowsTheHouseDialogWithoutALinklessButton) {
    Provide("AdDialogNormal");
    AdController& slot = Slot(Dialog, 1);
    slot.adSetting = AdSetting::ExitDialog;
    slot.keyCode = engine::Key::Back;
    slot.applicationQuit = true;
    // Replaces Slot's table with the built-in one, so the dialog comes from the exit dialog's
    // default row and not from column 1.
    Launch(Down());
    slot.Load();
    engine::Input::Queue(engine::Key::Back);
    Step();
    // Stops the test here if the count is wrong, since the next line indexes the list. The one
    // call is the show, as this dialog sends no load.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].arguments.at(7)), "") << "the neutral button's label";

    // Stands in for a press of the positive button, which the plug-in reports by sending this
    // message to the slot's object.
    slot.object().Send("Positive", "");
    Step();
    EXPECT_TRUE(runtime.HasQuit());
}

TEST_F(AdsTest, OnlyTheFirstBannerStays) {
    // The references turn false once their object is destroyed, so the outcome can be checked
    // after the step without touching a dead banner.
    const engine::Ref first = engine::Object::Create("Banner").Add<BannerManager>();
    const engine::Ref second = engine::Object::Create("Banner").Add<BannerManager>();
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Harrow::Android::Ad

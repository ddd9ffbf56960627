/*
 * Drives purchases from the store's box through the verifying server to the save, and checks that
 * a payment is credited when it should be and not twice, wherever the run is cut short. A test
 * starts the game against the usual server or one with a fixed reply, opens the box and pays. It
 * then compares the diamonds in the save data, the transactions that the store's file still holds
 * and the requests that the server got. A transaction stays in the store's file until the game
 * confirms it, and the next launch takes it up again, so a `Start` in the middle of a test stands
 * for a kill.
 */
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <list>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/storage/file.h"
#include "services/purchase/billing_controller_custom.h"
#include "services/purchase/purchase_manager.h"
#include "support/debug_log.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

using HM::Purchase::PurchaseManager;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

constexpr char kProduct[] = "diamond2";
// The diamonds that one `kProduct` adds.
constexpr int kPack = 6;
constexpr char kVerify[] = "/Purchase/Purchase";

// Doubled braces are how fmt writes a single one: Verdict(4) gives {"eof": true, "status": 4,
// "productId": "diamond2"}.
Reply Verdict(int status) {
    return {.body = fmt::format(R"({{"eof": true, "status": {}, "productId": "diamond2"}})", status)};
}

class Purchase : public support::Play {
protected:
    /// Starts the game with a purchase server that gives every receipt this reply.
    void StartAgainst(const Reply& reply, const std::string& products = R"([
            {"id": 2, "productId": "diamond2"}, null, {"id": 9, "productId": "itempack"}])") {
        const LoopbackServer& server =
            servers.emplace_back([reply, products](const LoopbackServer::Request& request) {
                // The product list is answered apart from the fixed reply, so the game knows its
                // products even when each verdict is a failure.
                if (!request.path.ends_with("GetProductList"))
                    return reply;
                return Reply{.body = R"({"eof": true, "productList": )" + products + "}"};
            });
        // The extra section holds for this one start. With the old text back, a later `Start`
        // reaches the usual server, which `ExpectRecovery` relies on.
        const std::string usual = settings;
        settings += fmt::format("[servers]\npurchase = \"{}\"\n", server.Url());
        Start();
        settings = usual;
    }

    // Opens the box and pays nothing, unless an earlier payment is still open: then asking settles
    // that one and no box appears.
    void Ask(const std::string& product = kProduct, MainManager::Action onSuccess = {}) {
        MainManager::instance->Purchase(product, true, std::move(onSuccess));
        game->Settle();
    }

    // Unlike `TapBuy`, comes back when the purchase has run its course, so a test can read the
    // outcome straight away.
    void Buy(const std::string& product = kProduct) {
        Ask(product);
        game->Press("SystemStore/Content/Buy");
    }

    /// Pays, and stops at the end of that very step.
    void TapBuy() {
        // Kept in a local, since the buttons found are pointers into it.
        const drive::Look look = game->Look();
        ASSERT_TRUE(look.FindButton("Content/Buy"));
        game->Tap(look.FindButton("Content/Buy")->at);
    }

    bool BoxIsOpen() { return game->Look().FindButton("SystemStore/Content/Buy") != nullptr; }
    static int Diamonds() { return SaveData::instance->data.diamondPoint; }
    std::filesystem::path StoreFile() const { return folder / "data/store.txt"; }
    std::vector<engine::Store::Transaction> Unconfirmed() const {
        // Reads the file anew on each call, so it shows what a launch at this moment would find.
        return host::Ledger(StoreFile()).Transactions();
    }

    /// With a directory in the place of its draft, the store's file cannot be replaced.
    void BlockStoreFile() const { std::filesystem::create_directory(StoreFile().string() + ".new"); }
    void UnblockStoreFile() const { std::filesystem::remove(StoreFile().string() + ".new"); }

    /// Kills the game, and expects the next launch to credit the open purchase by itself, once.
    void ExpectRecovery(int saved) {
        // `saved` must be the diamonds on disk without the open purchase, and just one purchase
        // may be open, or the sums below do not hold.
        ASSERT_EQ(Unconfirmed().size(), 1u);
        Start();
        EXPECT_EQ(Diamonds(), saved + kPack);
        EXPECT_THAT(Unconfirmed(), IsEmpty());
        // Were the old payment still open, this would settle it instead of opening the box, and
        // the player would get one pack for nothing.
        Ask();
        EXPECT_TRUE(BoxIsOpen()) << "the next one is paid for";
        game->Press("Content/Cancel");
        EXPECT_EQ(Diamonds(), saved + kPack);
    }

    // A list builds its servers in place and does not move them when another is added. Each one
    // lives to the end of the test, even after a new start has turned away from it.
    std::list<LoopbackServer> servers;
};

TEST_F(Purchase, GoesFromStoreToServerToSaveAndIsConfirmed) {
    support::DebugLog log;
    Start();
    Ask();
    game->Step(10);  // The box fades in.
    EXPECT_THAT(game->Look().labels,
                testing::Contains(testing::Field(&drive::Look::Label::text, "6 diamonds")));
    TapBuy();
    ASSERT_EQ(Unconfirmed().size(), 1u);
    // Copied now, because confirming removes it from the file, and its id and receipt are compared
    // later.
    const engine::Store::Transaction paid = Unconfirmed()[0];
    // Paid and written down by the store, but nothing is credited before the server has answered.
    EXPECT_EQ(Diamonds(), 0);

    game->Settle();
    ASSERT_EQ(Sent(kVerify).size(), 1u);
    using testing::Pair;
    // The product goes to the server by its number, "2" for diamond2, and the receipt exactly as
    // the store gave it.
    EXPECT_THAT(Sent(kVerify)[0].fields,
                ElementsAre(Pair("generateId", Global::deviceId), Pair("productId", "2"),
                            Pair("language", engine::Application::SystemLanguage()),
                            Pair("receipt", paid.receipt), Pair("appVer", engine::Application::Version()),
                            Pair("model", engine::Application::DeviceModel())));
    EXPECT_THAT(Unconfirmed(), IsEmpty());
    // No line of the log may give away the transaction's id, not even in a development build.
    EXPECT_THAT(log.Take(), testing::Each(testing::Not(HasSubstr(paid.id))));

    // Starting again shows that the diamonds are in the saved file and not just in memory.
    Start();
    EXPECT_EQ(Diamonds(), kPack);
}

TEST_F(Purchase, OnlyAGoodVerdictCreditsAndOnlyAFinalOneConfirms) {
    const struct {
        const char* name;
        Reply reply;
        // Diamonds added in the same run, before any new launch.
        int credit;
        // Whether the store's file lets go of the transaction in that run. If not, the usual
        // server must get to verify it at the next launch.
        bool confirmed;
    } cases[] = {
        {"tester", Verdict(4), kPack, true},
        {"cancelled", Verdict(1), 0, true},
        {"refunded", Verdict(2), 0, true},
        {"consumed", Verdict(3), 0, true},
        {"failed", Verdict(-1), 0, false},
        {"no such status", Verdict(5), 0, false},
        {"no status", {.body = R"({"eof": true, "productId": "diamond2"})"}, 0, false},
        {"an error",
         {.body = R"({"eof": true, "error": "no", "status": 0, "productId": "diamond2"})"},
         0,
         false},
        {"broken server", {.status = 500, .body = "Oops"}, 0, false},
        {"lost reply", {.body = Verdict(0).body, .delivery = LoopbackServer::Delivery::Truncate}, 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        StartAgainst(test.reply);
        // The save carries over from case to case, so only differences count: "tester" leaves 6,
        // "failed" starts from these 6 and ends at 12 after its recovery.
        const int before = Diamonds();
        Buy();
        EXPECT_EQ(Diamonds(), before + test.credit);
        // Whatever the reply, the purchase must be over, or the next one could not begin.
        EXPECT_FALSE(PurchaseManager::IsLoading());
        if (test.confirmed)
            EXPECT_THAT(Unconfirmed(), IsEmpty());
        else
            ExpectRecovery(before);
    }
}

TEST_F(Purchase, AVerdictCreditsOnlyTheProductThatWasPaidFor) {
    const struct {
        const char* name;
        std::string verdict;
        int credit;
    } cases[] = {
        {"no product", R"({"eof": true, "status": 0})", 0},
        {"another product", R"({"eof": true, "status": 0, "productId": "diamond6"})", 0},
        {"another product consumed", R"({"eof": true, "status": 3, "productId": "diamond6"})", 0},
        {"the product", R"({"eof": true, "status": 0, "productId": "diamond2"})", kPack},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        StartAgainst({.body = test.verdict});
        // Created after the start, so that the lines of the launch are not in it.
        support::DebugLog log;
        const int before = Diamonds();
        Ask();
        // Stops right after paying, as the id can be read only while the transaction is
        // unconfirmed.
        TapBuy();
        ASSERT_EQ(Unconfirmed().size(), 1u);
        const std::string paid = Unconfirmed()[0].id;
        game->Settle();

        EXPECT_EQ(Diamonds(), before + test.credit);
        // The save must know the transaction as credited exactly when its diamonds were added.
        EXPECT_EQ(SaveData::instance->IsCredited(paid), test.credit > 0);
        if (test.credit > 0) {
            EXPECT_THAT(Unconfirmed(), IsEmpty());
        } else {
            EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("is no verdict on diamond2")));
            ExpectRecovery(before);
        }
    }
}

TEST_F(Purchase, AServerThatIsDownCostsNoSecondPayment) {
    Start();
    // A reference, so the running game sees each new address without being started again.
    std::string& address = GameSettings::Current().purchaseServer;
    const std::string working = address;
    // The server is a temporary and gone at the end of this statement, so its address leads
    // nowhere.
    address = LoopbackServer([](const auto&) { return Reply{}; }).Url();
    Buy();
    address = "not an address";
    Ask();
    EXPECT_EQ(Diamonds(), 0);

    address = working;
    // Nobody presses Buy here: asking again has the first payment verified, and the diamonds come
    // from that one.
    Ask();
    EXPECT_EQ(Diamonds(), kPack);
    EXPECT_THAT(Unconfirmed(), IsEmpty());
}

TEST_F(Purchase, ASlowServerIsGivenThirtySeconds) {
    StartAgainst({.delivery = LoopbackServer::Delivery::Hang});
    Ask();
    TapBuy();
    // With 60 steps to a second, this stops at 29 seconds and the next wait at 31, one on each
    // side of the limit.
    game->Step(29 * 60);
    // A second request during the wait must neither end the first nor add a payment;
    // `ExpectRecovery` still finds just one.
    MainManager::instance->Purchase(kProduct, true);
    EXPECT_TRUE(PurchaseManager::IsLoading());
    game->Step(2 * 60);
    EXPECT_FALSE(PurchaseManager::IsLoading());
    EXPECT_EQ(Diamonds(), 0);
    ExpectRecovery(0);
}

TEST_F(Purchase, SurvivesAKillAtEveryStep) {
    Start();
    Ask();
    Start();
    EXPECT_THAT(Unconfirmed(), IsEmpty()) << "killed before paying";

    Ask();
    TapBuy();
    ExpectRecovery(0);

    Ask();
    TapBuy();
    // The step sends the verification and the wait lets the reply come in, but with no further
    // step the game has not acted on it when it is killed.
    game->Step();
    ASSERT_TRUE(game->Game().Runtime().Web().Wait(std::chrono::seconds(60)));
    // One from the recovery above and one from this purchase.
    ASSERT_EQ(Sent(kVerify).size(), 2u) << "verified, and the reply is not yet read";
    ExpectRecovery(kPack);

    // The callback runs when the diamonds are credited in memory but not yet saved. Throwing there
    // loses them, so the next launch starts from 2 packs and must credit the third.
    Ask(kProduct, [] { throw std::runtime_error("credited, and never saved"); });
    game->Press("Content/Buy");
    ExpectRecovery(2 * kPack);

    // By now the sale is written down, so the block hits only the confirmation: the save knows the
    // purchase and the store still holds it.
    Ask(kProduct, [this] { BlockStoreFile(); });
    game->Press("Content/Buy");
    Start();
    // Three packs were recovered and the fourth was saved before the kill; crediting it again on
    // delivery would make 5 packs, 30 diamonds instead of 24.
    EXPECT_EQ(Diamonds(), 4 * kPack) << "saved, never confirmed, and delivered again";
    ASSERT_EQ(Unconfirmed().size(), 1u) << "the store could not be told again";
    UnblockStoreFile();
    Start();
    EXPECT_EQ(Diamonds(), 4 * kPack);
    EXPECT_THAT(Unconfirmed(), IsEmpty());
    Ask();
    EXPECT_TRUE(BoxIsOpen()) << "the next one is paid for";
}

TEST_F(Purchase, EveryPaymentLeftUnverifiedIsCreditedAtTheNextLaunch) {
    StartAgainst({.status = 500},
                 R"([{"id": 2, "productId": "diamond2"}, {"id": 1, "productId": "diamond1"}])");
    Buy();
    // The open payment for diamond2 must not be taken for this other product.
    Buy("diamond1");
    ASSERT_EQ(Unconfirmed().size(), 2u);
    EXPECT_EQ(Diamonds(), 0);

    Start();
    EXPECT_EQ(Diamonds(), kPack + 1);
    // The failed attempts went to the other server, so these are the two of the new launch, one
    // for each payment.
    EXPECT_EQ(Sent(kVerify).size(), 2u);
    EXPECT_THAT(Unconfirmed(), IsEmpty());
}

TEST_F(Purchase, APaymentDeliveredOutsideItsPurchaseIsVerifiedAsItsOwnProduct) {
    Start();
    // The store may deliver a payment at any moment, as when one that the player had to wait for comes
    // through.
    const auto deliver = [this](const std::string& transaction) {
        // Called through the listener's interface, as the store would, without any box or tap.
        static_cast<engine::StoreListener&>(PurchaseManager::Instance())
            .ProcessPurchase({.id = kProduct,
                              .storeSpecificId = kProduct,
                              .transactionId = transaction,
                              .receipt = fmt::format("plinkett-store:{}:{}", kProduct, transaction)});
        game->Settle();
    };
    Ask("diamond6");
    deliver("while-buying");
    EXPECT_THAT(Sent(kVerify), IsEmpty()) << "it waits for the purchase under way";
    game->Press("Content/Buy");
    // The 90 are for diamond6, bought in the box; the pack is for the payment that waited.
    EXPECT_EQ(Diamonds(), 90 + kPack);
    Ask("diamond1");
    game->Press("Content/Cancel");
    deliver("after-a-cancel");
    EXPECT_EQ(Diamonds(), 90 + 2 * kPack);

    std::vector<std::string> numbers;
    // The order of the requests shows the waiting: diamond6 was under way and goes first, although
    // the diamond2 payment came before its Buy.
    for (const server::Request& verification : Sent(kVerify))
        numbers.push_back(verification.Text("productId"));
    EXPECT_THAT(numbers, ElementsAre("6", "2", "2"));
    Ask();
    EXPECT_TRUE(BoxIsOpen()) << "both were credited, and the next one must be paid for";
}

TEST_F(Purchase, APurchaseThatCannotStartOrIsNotPaidLeavesTheWayOpen) {
    StartAgainst(Verdict(0));
    support::DebugLog log;
    // Counted from 1 in the list of `StartAgainst`: 0 and 4 lie outside its three entries, 2 is
    // the null and 3 is itempack. Position 1 is diamond2, so below only the missing connection can
    // stop it.
    for (const int position : {0, 2, 3, 4}) {
        PurchaseManager::Purchase(position);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("商品が存在しません"))) << position;
    }
    engine::Application::SetOnline(false);
    PurchaseManager::Purchase(1);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("通信ができません")));
    engine::Application::SetOnline(true);

    Ask();
    game->Key(engine::Key::Back);
    game->Settle();
    EXPECT_THAT(log.Take(),
                testing::Contains(HasSubstr("Product:null, PurchaseFailureReason:UserCancelled")));
}

TEST_F(Purchase, ASaleThatCannotBeWrittenDownIsToldInTheStoresBoxAndLeavesTheWayOpen) {
    // The folder at the draft's name is named, and its folder, as the player must move it away.
    const struct {
        const char* country;
        const char* title;
        const char* told;
        const char* advice;
    } cases[] = {
        {"US", "Purchase failed", "could not be written down", "Move it away, then try again"},
        {"JP", "購入できませんでした", "記録できませんでした", "を別の場所へ移してから"},
    };
    for (const auto& [country, title, told, advice] : cases) {
        SCOPED_TRACE(country);
        // A new player, whose language follows the country.
        game.reset();
        // The game must be gone before its folder is, so that nothing running can write there.
        std::filesystem::remove_all(folder / "data");
        settings = fmt::format("[device]\ncountry = \"{}\"\n", country);
        Start();
        // Blocked only after the start, so that the launch itself goes through and the sale is
        // what fails.
        BlockStoreFile();
        Buy();
        const drive::Look look = game->Look();
        ASSERT_TRUE(look.FindLabel("SystemStore/Content/Title"));
        EXPECT_EQ(look.FindLabel("SystemStore/Content/Title")->text, title);
        EXPECT_THAT(look.FindLabel("SystemStore/Content/Message")->text,
                    testing::AllOf(HasSubstr(told), HasSubstr("store.txt.new"),
                                   HasSubstr(StoreFile().parent_path().string()), HasSubstr(advice)));
        EXPECT_FALSE(BoxIsOpen()) << "it offers no second try itself";
        game->Press("SystemStore/Content/OK");
        EXPECT_EQ(Diamonds(), 0);
        // A sale that could not be written down must leave no trace that a later launch would
        // credit.
        EXPECT_THAT(Unconfirmed(), IsEmpty());

        UnblockStoreFile();
        // The same running game can buy once the folder is out of the way; no new start is needed.
        Buy();
        EXPECT_EQ(Diamonds(), kPack);
    }
}

TEST_F(Purchase, AButtonBuysItsProductOnceHoweverOftenItIsTapped) {
    Start();
    const int tickets = SaveData::instance->data.continuePoint;
    auto& button = engine::Object::Create("Ticket").Add<BillingControllerCustom>();
    button.billingProductId = Harrow::Android::BillingProductId::continueticket;
    // With `onClick` still unset, a click must not start a purchase.
    button.object().Send("OnClick");
    EXPECT_FALSE(PurchaseManager::IsLoading());

    button.onClick = true;
    button.object().Send("OnClick");
    EXPECT_TRUE(PurchaseManager::IsLoading());
    // The second tap, while the first purchase is loading. The single Buy below must leave no
    // further box and add one ticket, not two.
    button.OnClickExecuteOnCode();
    game->Settle();
    game->Press("Content/Buy");
    EXPECT_FALSE(BoxIsOpen());
    EXPECT_EQ(SaveData::instance->data.continuePoint, tickets + 1);
}

TEST_F(Purchase, ADamagedStoreFileIsNamedAndLeftAlone) {
    // No game has run yet, so the folder for the file has to be made here.
    std::filesystem::create_directory(StoreFile().parent_path());
    // In the first text a bad line follows one in the usual form; the second breaks off without a
    // line end.
    for (const std::string text : {"plinkett-store:diamond2:01\nrubbish\n", "plinkett-store:diamond2:7f3"}) {
        std::ofstream(StoreFile()) << text;
        EXPECT_THAT([&] { Start(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("store.txt is damaged")));
        // The refused launch must not rewrite the file, which may hold payments still to be
        // credited.
        EXPECT_EQ(engine::ReadFile(StoreFile()), text);
    }
}

}  // namespace

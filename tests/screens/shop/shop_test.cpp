/*
 * Buys each item of the shops through their windows and checks the balance, the item counters, the
 * reports sent and the save. The fixture registers a bare scene that holds just the shops, loads
 * it with a chosen number of diamonds, and keeps the built windows in shops so that tests can also
 * reach buttons directly. Purchases go through diamonds, through a pack bought on the way, or
 * straight through the system store.
 */
#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wiring.h"
#include "engine/scene/world.h"
#include "scenes/kit/button.h"
#include "scenes/shop_windows.h"
#include "screens/shop/buy_button.h"
#include "support/play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = BuyDiamondButton::ItemType;
using Record = SaveData::Data;

class Shop : public support::Play {
protected:
    /// A screen with nothing but the shops, and a button that opens them.
    void Visit(int diamonds) {
        Start();
        Saved().diamondPoint = diamonds;
        // The function runs when the scene is loaded, so shops is filled by Load below and not by
        // this registration. It holds this, and so must not run after the fixture is gone.
        engine::Scenes::Register("Shops", [this] {
            engine::Object::Create("Camera").Add<engine::Camera>();
            const auto ui = scenes::Node::Screen();
            shops = scenes::AddShops(
                ui, {Item::LifeUp, Item::ContinueTicket, Item::LifeLimitPlus, Item::StarBubble,
                     Item::AllColorBubble, Item::BombBubble, Item::SameColorBubble, Item::Reflection});
            scenes::Button(ui, "OpenShop", {0, 0}, {100, 100}).Opens(*shops.shopWindow);
        });
        SceneManager2::instance->Load("Shops");
        game->Settle();
    }

    static Record& Saved() { return SaveData::instance->data; }

    // A missing label reads as "(not shown)", so it cannot be mistaken for one that is empty.
    std::string Text(std::string_view path) {
        const drive::Look look = game->Look();
        return look.FindLabel(path) ? look.FindLabel(path)->text : "(not shown)";
    }

    /// Some fields of the last report to an address.
    std::vector<int> Reported(std::string_view path, std::initializer_list<const char*> fields) {
        const std::vector<server::Request> reports = Sent(path);
        std::vector<int> values;
        for (const char* field : fields)
            values.push_back(reports.at(reports.size() - 1).Number(field));
        return values;
    }

    scenes::Shops shops;
};

TEST_F(Shop, EveryItemIsPaidForHandedOverReportedAndSaved) {
    const struct {
        std::string card;
        // A pointer to the field of the save that this item raises, so one loop can check eight
        // different counters.
        int Record::*counter;
        int price, category, amount;
    } items[] = {
        {"LifeUp", &Record::chancePoint, 1, 5, 5},
        {"ContinueTicket", &Record::continuePoint, 1, 3, 1},
        {"LifeLimitPlus", &Record::chanceMax, 15, 13, 3},
        {"StarBubble", &Record::starBubblePoint, 2, 11, 3},
        {"AllColorBubble", &Record::allColorBubblePoint, 2, 15, 3},
        {"BombBubble", &Record::bombBubblePoint, 2, 14, 3},
        {"SameColorBubble", &Record::sameColorBubblePoint, 2, 16, 3},
        {"Reflection", &Record::reflectionPoint, 2, 17, 3},
    };
    // Exactly the sum of the prices, 1 + 1 + 15 + 5 × 2, so the last purchase must work with just
    // enough and leaves 0.
    int diamonds = 27;
    Visit(diamonds);
    EXPECT_THAT(engine::Wiring::CheckScene(), IsEmpty());
    game->Press("OpenShop");

    for (const auto& [card, counter, price, category, amount] : items) {
        SCOPED_TRACE(card);
        // Cards further down are out of view until the list is scrolled, and a card out of view
        // has no button to press.
        if (!game->Look().FindButton(card + "/Buy")) {
            game->Wheel({0, 0}, -20);
            game->Step(60);
        }
        const int before = Saved().*counter;
        game->Press(card + "/Buy");
        EXPECT_EQ(Text("ItemOffer/Window/Price/Count"), "x" + std::to_string(price));
        game->Press("Yes");

        diamonds -= price;
        EXPECT_EQ(Saved().*counter, before + amount);
        EXPECT_EQ(Text("Balance/Count"), std::to_string(diamonds));
        // diamonds is already lowered here, so the balance before is diamonds + price. The three
        // user states are the amount, the old count and the new one: for ContinueTicket, 1, before
        // and before + 1.
        EXPECT_THAT(
            Reported("insertUserItems", {"item_category", "item_id", "coin_type", "coin_usage", "coin_before",
                                         "coin_after", "user_state01", "user_state02", "user_state03"}),
            ElementsAre(category, 0, 0, price, diamonds + price, diamonds, amount, before, before + amount));
    }

    // Wipes the data in memory first, so that the values below can only come from what was saved.
    Saved() = {};
    SaveData::instance->Load();
    // The 5 lives at the start, 5 from LifeUp, and 3 more that come with raising the limit.
    EXPECT_EQ(Saved().chancePoint, 5 + 5 + 3);
    EXPECT_EQ(Saved().reflectionPoint, 3);
    EXPECT_EQ(Saved().diamondPoint, 0);
}

TEST_F(Shop, NoCostsNothingAndAFlurryOfTapsOnYesPaysOnce) {
    Visit(10);
    shops.ButtonFor(Item::StarBubble).OpenBuyWindow();
    game->Settle();
    game->Press("No");
    EXPECT_EQ(Saved().diamondPoint, 10);

    shops.ButtonFor(Item::BombBubble).OpenBuyWindow();
    game->Settle();
    // Found once and reused, so the later taps still land on the same spot while the window
    // closes. Only one of the twenty may pay: 10 - 2 leaves 8.
    const engine::Vec2 yes = game->Look().FindButton("Yes")->at;
    for (int tap = 0; tap < 20; ++tap)
        game->Tap(yes);
    game->Settle();
    EXPECT_EQ(Saved().diamondPoint, 8);
    EXPECT_EQ(Saved().bombBubblePoint, 3);
    EXPECT_EQ(Saved().starBubblePoint, 0);
    EXPECT_EQ(Sent("insertUserItems").size(), 1u);
}

TEST_F(Shop, TooFewDiamondsLeadThroughTheDiamondShopAndBackToTheOffer) {
    Visit(1);
    game->Press("OpenShop");
    game->Press("StarBubble/Buy");
    game->Press("Yes");
    EXPECT_EQ(Saved().diamondPoint, 1);
    EXPECT_EQ(Text("Pack2/Face/Price"), "＄4.59");

    game->Press("Pack2");
    EXPECT_EQ(Text("Question"), "Do you want to buy this?");
    game->Press("Yes");
    game->Press("SystemStore/Content/Buy");
    // The pack adds 6 diamonds to the 1 in hand. Closing the shop brings back the offer, whose
    // price of 2 then leaves 5.
    EXPECT_EQ(Text("DiamondShop/Window/Balance/Count"), "7");
    EXPECT_TRUE(engine::FindFirst<engine::Particles>()->IsPlaying());

    game->Press("Close");
    game->Press("Yes");
    EXPECT_EQ(Saved().starBubblePoint, 3);
    EXPECT_EQ(Text("Balance/Count"), "5");
}

TEST_F(Shop, ADirectOfferSellsTheItemForMoneyWhenDiamondsAreShort) {
    Visit(0);
    // Puts a button that sells for money on the diamond shop's object. With directFlag set, Yes
    // leads straight to the system store, with no pack to choose first.
    auto& forMoney = shops.buyDiamondWindow->object().Add<BuyButton>();
    forMoney.buyWindow = engine::FindAll<BuyWindow>(engine::Search::All).at(0);
    forMoney.itemId = "continueticket";
    forMoney.onClickFlag = false;
    shops.ButtonFor(Item::ContinueTicket).directFlag = true;
    shops.ButtonFor(Item::ContinueTicket).OpenBuyWindow();
    game->Settle();
    game->Press("Yes");
    game->Press("SystemStore/Content/Buy");
    EXPECT_EQ(Saved().continuePoint, 1);
}

TEST_F(Shop, AMoneyButtonCreditsAndReportsWhatItIsToldWasSold) {
    // The numbers are category, rank, count before, count after and cash value. The order of the
    // sales matters: the sixth pack starts from the 1 diamond that the first one left, so 1 + 90
    // gives 91.
    const std::pair<const char*, std::vector<int>> sales[] = {
        {"BuySuccessLifePoint", {5, 5, 5, 10, 99}},    {"BuySuccessAddLifeLimit", {13, 3, 5, 8, 1000}},
        {"BuySuccessBombBubble", {14, 1, 0, 3, 180}},  {"BuySuccessDiamond1", {21, 1, 0, 1, 99}},
        {"BuySuccessDiamond6", {26, 90, 1, 91, 5200}},
    };
    Visit(0);
    for (const auto& [message, report] : sales) {
        engine::FindAll<BuyButton>(engine::Search::All).at(0)->object().Send(message);
        game->Settle();
        EXPECT_EQ(Reported("insertUserPurchase",
                           {"item_category", "item_rank", "item_before", "item_after", "cash_value"}),
                  report)
            << message;
    }
    // 5 at the start, 5 sold, and 3 that come with the higher limit.
    EXPECT_EQ(Saved().chancePoint, 13);
}

}  // namespace

/*
 * Sends requests from three client stacks to one local server and checks that a record comes back
 * through each. The first reply supplies the device ID that the ad request posts, so the requests
 * run in two rounds, each ended by Finish(). Both server settings are pointed at the local server
 * before the first URL is built.
 */
#include "framework/net/ad_table/json_manager.h"
#include "framework/net/ad_table/url.h"
#include "framework/net/game_server.h"
#include "framework/net/purchase/json_controller.h"
#include "server/server.h"
#include "support/request_test.h"
#include "support/temp_dir.h"

namespace {

struct UserStatus {
    // Zero means that no record arrived; the test asks for an ID above it.
    int user_id = 0;
    std::string deviceId;

    void Read(JsonReader& json) {
        json("user_id", user_id);
        json("deviceId", deviceId);
    }
};

struct Row {
    int id = -1;

    void Read(JsonReader& json) { json("id", id); }
};

struct Products : HM::Json::JsonBase {
    std::vector<Row> productList;

    void Read(JsonReader& json) {
        JsonBase::Read(json);
        json("productList", productList);
    }
};

struct AdTable {
    std::vector<Row> list;

    void Read(JsonReader& json) { json("list", list); }
};

using StandInRoundTripTest = support::RequestTest;

TEST_F(StandInRoundTripTest, EachFrameworkBringsBackARecord) {
    const support::TempDir folder;
    // Declared after the folder, so it is destroyed first and its database never loses the folder
    // beneath it.
    const server::Server standIn({.database = folder / "server.db"});
    GameSettings::Current().gameServer = GameSettings::Current().purchaseServer = standIn.Url();
    engine::Object::Create("Game").Add<JsonManager>();
    engine::Object::Create("Ads").Add<Harrow::JsonManager>();

    const auto status =
        JsonManager::Create(URL::UpdateUserStatus(),
                            {Post::DeviceID, "", Post::CountryCode, "JP", Post::UserName, "あ",
                             Post::UserState1, 0, Post::UserState2, 0, Post::UserState3, 0, Post::UserState4,
                             3, Post::TotalPlaytime, 90, Post::AppVerStr, Post::AppVer});
    status->Start();
    // Has to come before the ad request below, which takes its device ID from this reply.
    Finish();
    const auto user = status->GetJson<UserStatus>();
    ASSERT_TRUE(user) << log;
    ASSERT_GT(user->user_id, 0) << log;

    // The reply callback writes here by reference, so this must live until the second Finish().
    Products products;
    HM::Json::JsonController<Products>::Create(URL::Purchase("GetProductList"),
                                               [&](const Products& reply) { products = reply; }, {}, {});
    HM::Json::JsonController<HM::Json::JsonBase>::Create(URL::Purchase("InsertHistoryPurchaseFailed"),
                                                         Note("recorded"), {}, {"error", "declined"});
    const auto ads =
        Harrow::JsonManager::Create(Harrow::Url::LoadAdTable(), {Post::DeviceID, user->deviceId});
    ads->Start();
    Finish();

    EXPECT_FALSE(products.productList.empty()) << log;
    EXPECT_EQ(notes, Lines{"recorded"});
    ASSERT_TRUE(ads->GetJson<AdTable>()) << log;
    EXPECT_FALSE(ads->GetJson<AdTable>()->list.empty());
    // An empty device ID would fail here too, because an empty string is a substring of any log.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(user->deviceId)));
}

}  // namespace

/*
 * Calls the static report methods of the shop and event windows without opening a screen, then
 * compares the path and the exact form body that reached the test's server. Finish() comes between
 * the call and the check, so that the request is there to be read.
 */
#include "core/global.h"
#include "engine/device/calendar.h"
#include "screens/event/event_window.h"
#include "screens/shop/buy_diamond_window.h"
#include "support/request_test.h"

namespace {

class ReportsTest : public support::RequestTest {
protected:
    ReportsTest() {
        engine::Object::Create("Requests").Add<JsonManager>();
        Global::deviceId = "me";
    }
};

TEST_F(ReportsTest, AnItemReportPutsEachNumberUnderItsKey) {
    // The numbers differ so that a swap would show. They are not sent in the order given: 3, 4 and
    // 5 become the user states, which follow 6, 7 and 8, the coins used, before and after.
    BuyDiamondWindow::SendUserItemsData(BuyDiamondWindow::Category::BombBubble, BuyDiamondWindow::ItemId::Use,
                                        2012, 3, 4, 5, 6, 7, 8);
    Finish();

    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.path, "/plinkett4web/rest/history/insertUserItems");
    EXPECT_EQ(seen.body,
              "device_id=me&item_category=14&item_id=1&coin_type=2012&coin_usage=6&coin_before=7&coin_after=8"
              "&user_state01=3&user_state02=4&user_state03=5&app_ver=2");
}

TEST_F(ReportsTest, AnEventScoreCarriesTheStarsAndTheLocalTime) {
    const std::string now = engine::Calendar::Format(engine::Calendar::Now());
    EventWindow::SaveUserEventData(37);
    Finish();

    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.path, "/plinkett4web/rest/battle/insertEventUserScore");
    EXPECT_EQ(seen.body,
              "device_id=me&user_value01=0&user_value02=0&user_value03=0&user_value04=37&user_value05=0"
              "&login_datetime=" +
                  engine::UrlEncode(now));
    EXPECT_EQ(EventWindow::userStatusOperation->mode, JsonOperation::Mode::Success);
}

}  // namespace

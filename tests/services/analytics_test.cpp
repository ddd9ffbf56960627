/*
 * Puts the analytics components on one object, wakes and clicks it, and compares the requests that
 * reach the test server with the expected query strings, character by character. The values are
 * chosen to need encoding, and the parts that depend on the run, such as the client id and the
 * version, are read from the engine.
 */
#include <fmt/core.h>

#include "services/analytics/analytics_button.h"
#include "services/analytics/analytics_page_view.h"
#include "services/analytics/google_analytics_event.h"
#include "services/analytics/google_analytics_manager.h"
#include "services/analytics/google_analytics_screen.h"
#include "services/analytics/google_analytics_transaction.h"
#include "support/request_test.h"

namespace {

using namespace Harrowmere::Android::Analytics;
using namespace HM::GoogleAnalytics;
/// Each test is a new run of the game, whose client makes the first part of each hit anew.
class AnalyticsTest : public support::RequestTest {
protected:
    AnalyticsTest() { GoogleAnalyticsManager::Forget(); }
};

TEST_F(AnalyticsTest, EachComponentSendsItsHitWithEveryValueEncoded) {
    engine::Application::SetScreenSize({1080, 1920});
    engine::Object& object = engine::Object::Create("Icon");
    // Inactive while the components are added and filled in, so that activation finds their values
    // in place.
    object.SetActive(false);
    object.Add<GoogleAnalyticsScreen>()._title = "Mode Select";
    object.Add<GoogleAnalyticsEvent>()._description = "あ";
    object.Add<AnalyticsButton>().category = "StageSelect";
    object.Add<AnalyticsPageView>().atFirstFrame = true;
    object.Add<AnalyticsPageView>();
    auto& sale = object.Add<GoogleAnalyticsTransaction>();
    // Unencoded, the "&t=b" in here would read as a second hit type; it must arrive as
    // a%26t%3Db+%23.
    sale._transactionId = "a&t=b #";
    sale._revenue = 120.5;
    sale._onActivate = true;

    object.SetActive(true);
    Step();
    object.Send("OnClick");
    Finish();

    const std::string sender =
        "an=Plinkett&a=448166238&tid=plinkett-desktop&aid=com.harrowmere.plinkett&cid=" +
        engine::Prefs::GetString("Analytics.ClientIdKey");
    const std::string_view version = engine::Application::Version();
    const auto usage = [&](const char* type, const char* own) {
        return fmt::format(
            "/collect?v=1&ul=English&t={}&{}&_u=.sB&av={}&_v=ma1b3&qt=2500&z=185&sr=1080x1920&{}", type,
            sender, version, own);
    };
    // Spelled out apart from `usage`, since a transaction has its type after the version and
    // carries no _u, _v, qt or z.
    const std::string transaction = fmt::format(
        "/collect?v=1&ul=English&{}&av={}&t=transaction&sr=1080x1920&ti=a%26t%3Db+%23&ta=&tr=120.5&tt=0&ts=0&"
        "cu=JPY",
        sender, version);
    Lines hits;
    for (const auto& request : server.Requests())
        hits.push_back(request.path + "?" + request.query);
    // The order of arrival does not matter, but the number does: the object has two page views,
    // and a single "cd=Title" is expected. The kana is three bytes in UTF-8, hence %E3%81%82.
    EXPECT_THAT(
        hits, testing::UnorderedElementsAre(usage("appview", "cd=Mode+Select"), usage("appview", "cd=Title"),
                                            usage("event", "ec=Click&ea=%E3%81%82"),
                                            usage("event", "ec=StageSelect&ea=Click"), transaction));
}

}  // namespace

/*
 * Runs the sample component against local servers and judges it by the request sent, the log, and
 * whether it still holds its operation. RunAgainst does one whole exchange; the fixture's manager
 * exists before any sample is added.
 */
#include "framework/legacy/sample_json.h"

#include "framework/net/game_server.h"
#include "support/request_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class SampleJsonTest : public support::RequestTest {
protected:
    /// A sample whose request to that host has ended.
    SampleJson& RunAgainst(std::string host) {
        // The host is set before the sample exists, so that its request goes there. The steps
        // after Finish give the sample time to act on the outcome.
        GameSettings::Current().gameServer = std::move(host);
        SampleJson& sample = engine::Object::Create("Sample").Add<SampleJson>();
        Step();
        Finish();
        Step(2);
        return sample;
    }

    JsonManager& manager = engine::Object::Create("Requests").Add<JsonManager>();
};

TEST_F(SampleJsonTest, SendsOneStatusAndLogsTheReply) {
    const support::LoopbackServer game([](const auto&) {
        return support::LoopbackServer::Reply{.body = R"({"user_id":7,"deviceId":"d","status":true})"};
    });
    EXPECT_FALSE(RunAgainst(game.Url()).operation);
    EXPECT_THAT(log, HasSubstr("mode : None\n"));
    EXPECT_THAT(log, EndsWith("mode : Success\n7\nd\ntrue\nfalse\n"));

    const auto requests = game.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/plinkett4web/rest/user/updateUserStatus");
    EXPECT_EQ(requests[0].form,
              (support::LoopbackServer::Fields{
                  {"device_id", "123456789"}, {"country_code", "JP"}, {"user_name", "サンプル"}}));
}

TEST_F(SampleJsonTest, DropsAFailureButKeepsAReplyThatItCannotRead) {
    EXPECT_FALSE(RunAgainst(Down()).operation);
    EXPECT_THAT(log, EndsWith("mode : Failure\n"));

    // An array does not fit user_id: the request counts as a success, yet the operation stays set.
    EXPECT_TRUE(RunAgainst(Answering(R"({"user_id":[]})")).operation);
    EXPECT_THAT(log, HasSubstr("mode : Success\n"));
}

}  // namespace

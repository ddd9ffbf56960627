/*
 * Sends requests to local servers and checks how each operation ends: which callbacks run, in what
 * order, and which mode, status and record are left. Start creates and starts an operation whose
 * callbacks write notes, and Step or Finish then moves the engine on until the outcome is known.
 */
#include "framework/net/ad_table/json_manager.h"
#include "framework/net/ad_table/json_objects.h"
#include "support/request_test.h"

namespace Harrow {
namespace {

using Mode = JsonOperation::Mode;
using Status = JsonOperation::Status;

class AdTableRequestTest : public support::RequestTest {
protected:
    // The manager must be there before any test calls Create, which returns null without one.
    AdTableRequestTest() { engine::Object::Create("Requests").Add<JsonManager>(); }

    JsonManager::Operation Start(std::string url, const FormPairs& pairs = {}) {
        auto operation =
            JsonManager::Create(std::move(url), Note("success"), Note("failure"), Note("finally"), pairs);
        operation->Start();
        return operation;
    }
};

TEST_F(AdTableRequestTest, EndsEveryOutcomeWithTheFinallyCallbacks) {
    // Success does not depend on the reply being readable: "{junk}" succeeds and yields no record,
    // while "junk" fails. Both leave the status at Pending, which changes only for an HTTP error,
    // a lost connection or a timeout.
    const struct {
        std::string url;
        Mode mode;
        Status status;
        bool readable;
    } cases[] = {
        {Answering("{}"), Mode::Success, Status::Pending, true},
        {Answering("{junk}"), Mode::Success, Status::Pending, false},
        {Answering("junk"), Mode::Failure, Status::Pending, false},
        {Answering("{}", 500), Mode::Failure, Status::WWWError, false},
        {Down(), Mode::Failure, Status::WWWError, false},
        {Hanging(), Mode::Failure, Status::TimeOut, false},
    };
    for (const auto& [url, mode, status, readable] : cases) {
        SCOPED_TRACE(url);
        const auto operation = Start(url);
        operation->TimeLimit = 2;
        // The limit is in seconds of engine time, so the silent server's case is stepped through
        // two seconds instead of waiting for a reply.
        if (status == Status::TimeOut)
            Step(2 * engine::Time::kStepsPerSecond);
        else
            Finish();

        EXPECT_EQ(TakeNotes(), (Lines{mode == Mode::Success ? "success" : "failure", "finally"}));
        EXPECT_EQ(operation->CurrentMode, mode);
        EXPECT_EQ(operation->CurrentStatus, status);
        EXPECT_TRUE(operation->IsComplete);
        EXPECT_EQ(operation->GetJson<CommonJsonObject>() != nullptr, readable);
    }
}

TEST_F(AdTableRequestTest, RunsTheFinallyCallbacksAfterOneThatThrows) {
    // A pair whose value is absent is left out, so only id=4 is sent.
    const auto operation = Start(server.Url(), {"absent", std::nullopt, "id", 4});
    // Added after Start but before the reply, it still runs, after the success note. Its exception
    // is reported as a fault and does not hold back the finally callbacks.
    operation->AddSuccess([](JsonOperation&) { throw std::runtime_error("broken"); });
    Finish();

    EXPECT_EQ(server.Requests().at(0).body, "id=4");
    EXPECT_EQ(notes, (Lines{"success", "finally"}));
    EXPECT_EQ(TakeFaults(), Lines{"exception: broken"});
}

TEST_F(AdTableRequestTest, ParsesAgainOnlyForAnotherRecord) {
    const auto operation = Start(Answering(R"({"eof":true,"count":3})"));
    Finish();

    const auto common = operation->GetJson<CommonJsonObject>();
    // The same type gives the same record again; another type is read from the same reply, and the
    // first record stays usable.
    EXPECT_EQ(operation->GetJson<CommonJsonObject>(), common);
    EXPECT_EQ(operation->GetJson<UtilityJsonObject>()->count, 3);
    EXPECT_TRUE(common->eof);
}

TEST_F(AdTableRequestTest, EndsSilentlyWithItsScene) {
    Start(server.Url());
    // Clearing the scene takes the manager along, so the running request ends without a callback
    // and Create gives null afterwards.
    engine::World::Current().ClearScene();
    Finish();

    EXPECT_EQ(notes, Lines{});
    EXPECT_EQ(JsonManager::Create(server.Url(), {}), nullptr);
}

}  // namespace
}  // namespace Harrow

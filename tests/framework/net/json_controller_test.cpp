/*
 * Checks the request type that starts as soon as it is created, with no call to start it. Each
 * test creates one, moves the engine on, and looks at its status, its log and the notes left by
 * the callbacks. Every status but Success leads to the failure callback.
 */
#include "framework/net/purchase/json_controller.h"

#include "support/request_test.h"

namespace {

using testing::HasSubstr;
using Controller = HM::Json::JsonController<HM::Json::JsonBase>;
using Status = HM::Json::JsonConnectionStatus;
using JsonControllerTest = support::RequestTest;

TEST_F(JsonControllerTest, SucceedsOnlyWhenTheReplySaysSo) {
    // Success needs eof true and an empty error, so "{}" is a failure. Text in braces that does
    // not parse is kept apart from text that is no JSON object at all, and a status of 500
    // outweighs a good body.
    const struct {
        std::string url;
        Status status;
        std::string logged;
    } cases[] = {
        {Answering(R"({"eof":true,"error":""})"), Status::Success, "JsonController : Success\nUrl : "},
        {Answering(R"({"eof":true,"error":"no"})"), Status::Failure, "JsonController : Failure\n"},
        {Answering("{}"), Status::Failure, "\ntext : {}"},
        {Answering("{junk}"), Status::JsonDeserializationFailure, ": JsonDeserializationFailure\n"},
        {Answering("<html>"), Status::JsonLack, ": JsonLack\n"},
        {Answering(R"({"eof":true})", 500), Status::WWWError, "\nerorr : "},
        {Down(), Status::WWWError, ": WWWError\n"},
    };
    for (const auto& [url, status, logged] : cases) {
        SCOPED_TRACE(logged);
        const auto request = Controller::Create(url, Note("success"), Note("failure"), {});
        // Cleared right after creation, to show that the request does not depend on the scene.
        engine::World::Current().ClearScene();
        Finish();

        EXPECT_EQ(request->CurrentStatus(), status);
        EXPECT_EQ(TakeNotes(), Lines{status == Status::Success ? "success" : "failure"});
        EXPECT_TRUE(request->IsComplete());
        EXPECT_THAT(request->Log(), HasSubstr(logged));
    }
    // An empty address still gives an object, but one that has not completed.
    EXPECT_FALSE(Controller::Create("", Note("success"), Note("failure"), {})->IsComplete());
}

TEST_F(JsonControllerTest, FlattensArraysSkipsAbsentValuesAndMasksTheReceipt) {
    // Inside an array an absent value is sent as "id=", while a pair that is absent as a whole,
    // like "no", is skipped.
    const FormValue ids = FormValue::Array({1, std::nullopt, FormValue::Array({"x"})});
    std::shared_ptr<Controller> request;
    // Lets go of the test's only pointer from within the request's own callback, so the request
    // must stay alive until that returns.
    const auto forget = [&] { request.reset(); };
    request =
        Controller::Create(server.Url(), {}, forget, {"no", std::nullopt, "id", ids, "receipt", "secret"});
    Finish();

    EXPECT_EQ(server.Requests().at(0).body, "id=1&id=&id=x&receipt=secret");
    EXPECT_THAT(log, HasSubstr("\nPost id : x\nPost receipt : ***\n"));
    EXPECT_EQ(request, nullptr);
}

TEST_F(JsonControllerTest, GivesUpOnceAfterThirtySeconds) {
    const auto request = Controller::Create(Hanging(), Note("success"), Note("failure"), {});
    // One step short of thirty seconds it still waits. The ten steps that follow would show a
    // second failure note if it gave up more than once.
    Step(30 * engine::Time::kStepsPerSecond - 1);
    EXPECT_EQ(request->CurrentStatus(), Status::Connecting);

    Step(10);
    EXPECT_EQ(request->CurrentStatus(), Status::TimeOut);
    EXPECT_EQ(notes, Lines{"failure"});
    EXPECT_TRUE(request->IsComplete());
    EXPECT_EQ(request->Log(), "");
}

}  // namespace

/*
 * Drives the game server's requests through a manager and local servers, and checks outcome, form,
 * callbacks, lifetime and log. A test creates an operation, starts it and lets Finish carry it to
 * its end; callbacks leave notes, and the Screen component notes the broadcast that follows them.
 * ConnectCount must be back at 0 after every ending, or later requests would seem to be running
 * still.
 */
#include "framework/net/game_server.h"

#include "engine/scene/bind.h"
#include "framework/net/ad_table/json_objects.h"
#include "support/request_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Mode = JsonOperation::Mode;
using Reply = Harrow::UtilityJsonObject;

/// Notes the "Refresh" broadcast, and stands for a screen that waits for a reply.
class Screen : public engine::Component {
public:
    explicit Screen(std::vector<std::string>& notes) : notes(notes) {}

    // A broadcast goes by name, so renaming Refresh does not change what it answers to; this
    // string does.
    static void Receivers(engine::ReceiverTable<Screen>& on) { on("Refresh", &Screen::Refresh); }
    void Refresh() { notes.push_back("refresh"); }

private:
    std::vector<std::string>& notes;
};

class GameServerTest : public support::RequestTest {
protected:
    JsonManager& manager = engine::Object::Create("Requests").Add<JsonManager>();
    Screen& screen = engine::Object::Create("Screen").Add<Screen>(notes);
};

TEST_F(GameServerTest, SucceedsOnAnyJsonObjectAndOnNothingElse) {
    const std::string notJson = "Jsonのデシリアライズに失敗しました・";
    // The outcome rests on the text looking like a JSON object, not on the record: a count of "x"
    // succeeds, logs the error and gives no record. A status of 500 fails, yet its body can still
    // be read.
    const struct {
        std::string url, outcome, logged;
        bool readable = false;
    } cases[] = {
        {Answering(R"({"eof":false})"), "success", "eof", true},
        {Answering(R"({"count":"x"})"), "success",
         "FormatException: Input string was not in the correct format"},
        {Answering("{}\n"), "failure", notJson},
        {Answering("[]"), "failure", notJson},
        {Answering(""), "failure", notJson},
        {Answering("{}", 500), "failure", "500", true},
        {Down(), "failure", "connect"},
        {"nowhere", "failure", "Not an http"},  // Ends within Start.
    };
    for (const auto& [url, outcome, logged, readable] : cases) {
        SCOPED_TRACE(testing::Message() << url << " " << logged);
        // Without this a message from an earlier case could satisfy the check below.
        log.clear();
        const auto operation = JsonManager::Create(url, Note("success"), Note("failure"), {});
        operation->Start();
        Finish();

        EXPECT_EQ(TakeNotes(), (Lines{outcome, "refresh"}));
        EXPECT_EQ(operation->mode, outcome == "success" ? Mode::Success : Mode::Failure);
        EXPECT_TRUE(operation->isComplete);
        EXPECT_EQ(operation->GetJson<Reply>() != nullptr, readable);
        // Asking twice gives the same pointer, or null both times.
        EXPECT_EQ(operation->GetJson<Reply>(), operation->GetJson<Reply>());
        EXPECT_THAT(log, HasSubstr(logged));
        EXPECT_EQ(JsonManager::ConnectCount(), 0);
    }
}

TEST_F(GameServerTest, PostsItsPairsInOrderAndGetsWithoutThem) {
    const auto operation = JsonManager::Create(URL::Main(), {"z", std::nullopt, "gone", 1, "n", -12});
    // Numbers are written plainly, 1e6 as 1000000 without an exponent. The odd list after it adds
    // nothing and is only logged.
    operation->AddWebForm({"big", 1e6, "half", 0.5f});
    operation->AddWebForm({"odd"});
    operation->RemoveAtWebForm({"gone", "z"});
    operation->Start();
    Finish();
    EXPECT_EQ(server.Requests().back().body, "z=&n=-12&big=1000000&half=0.5");
    EXPECT_THAT(log, HasSubstr("Hash requires an even number of arguments!"));

    // An empty list leaves nothing to post, and an odd one is dropped whole, its complete first
    // pair included, so both send a GET.
    for (const FormPairs& pairs : {FormPairs{}, FormPairs{"a", 1, "b"}}) {
        JsonManager::Report(URL::Main(), pairs);
        Finish();
        EXPECT_EQ(server.Requests().back().method, "GET");
    }
}

TEST_F(GameServerTest, RunsCallbacksAddedMeanwhileAndSurvivesOneThatThrows) {
    const auto operation = JsonManager::Create(URL::Main(), {});
    // While callbacks run, the operation still counts as connected and not complete. Those added
    // now join the same round: "late" runs, the next one throws, and "never" is given up with the
    // rest, but the count still falls to 0.
    operation->AddSuccess([&] {
        EXPECT_FALSE(operation->isComplete);
        EXPECT_EQ(JsonManager::ConnectCount(), 1);
        operation->AddSuccess(
            Note("late"), [] { throw std::runtime_error("broken"); }, Note("never"));
    });
    operation->Start();
    Finish();

    EXPECT_EQ(TakeNotes(), Lines{"late"});
    EXPECT_EQ(TakeFaults(), Lines{"exception: broken"});
    EXPECT_EQ(JsonManager::ConnectCount(), 0);
}

TEST_F(GameServerTest, OutlivesItsCallersSceneAndFailsOnlyWhenItsServerFallsSilentForAMinute) {
    // Bind ties the callback to the screen. Once the scene is cleared the request still succeeds,
    // but Refresh is not called, which the empty notes below confirm.
    const auto operation = JsonManager::Create(URL::Main(), engine::Bind(&screen, &Screen::Refresh), {});
    operation->Start();
    engine::World::Current().ClearScene();
    Finish();
    EXPECT_EQ(operation->mode, Mode::Success);

    const auto silent = JsonManager::Create(Hanging(), Note("success"), Note("failure"), {});
    silent->Start();
    runtime.Web().Wait(std::chrono::milliseconds(200));  // Long enough to have sent it all.
    // The minute is measured in engine steps: at 59 seconds the request is still open, and two
    // more take it past 60.
    Step(59 * engine::Time::kStepsPerSecond);
    EXPECT_EQ(JsonManager::ConnectCount(), 1);
    EXPECT_EQ(notes, Lines{});
    Step(2 * engine::Time::kStepsPerSecond);
    EXPECT_EQ(notes, Lines{"failure"});
    EXPECT_EQ(silent->mode, Mode::Failure);
    EXPECT_EQ(JsonManager::ConnectCount(), 0);
}

TEST_F(GameServerTest, SendsNothingWithoutAnAddressOrAManager) {
    EXPECT_EQ(JsonManager::Create("", {}), nullptr);
    const auto orphan = JsonManager::Create(URL::Main(), {});
    // The operation was made while a manager existed, but starting it needs one too: its mode
    // stays None and nothing goes out.
    manager.Destroy();
    Step();
    orphan->Start();

    EXPECT_EQ(orphan->mode, Mode::None);
    EXPECT_EQ(JsonManager::Create(URL::Main(), {}), nullptr);
    EXPECT_EQ(JsonManager::ConnectCount(), 0);
    EXPECT_EQ(runtime.Web().Pending(), 0);
}

TEST_F(GameServerTest, KeepsTheDeviceIdOutOfTheLog) {
    // The id must be masked even where the reply is not valid JSON: after an escaped quote, around
    // a spaced colon, as a bare word or in a string that never closes. The masking must not
    // swallow the fields beside it, so user_id is checked as well.
    for (const char* reply : {R"({"name":"a\"b","deviceId" : "x\"secret","user_id":7})",
                              R"({"user_id":7,"device_id":secret})", R"({"user_id":7,"deviceId":"secret)"}) {
        log.clear();
        // The posted form holds the same id, so its log lines are covered too.
        JsonManager::Report(Answering(reply), {Post::DeviceID, "secret", Post::UserName, "Ann"});
        Finish();
        EXPECT_THAT(log, Not(HasSubstr("secret")));
        EXPECT_THAT(log, HasSubstr(R"("user_id":7)"));
        EXPECT_THAT(log, HasSubstr("user_name : Ann"));
    }
}

}  // namespace

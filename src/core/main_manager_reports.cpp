/*
 * Reports the player's status, logins and taken presents to the game server, and measures the play
 * time that goes with them. The status report also registers a new player: while the save holds no
 * device id, the reply supplies one, and purchases are set up only after it is saved. Play time
 * runs from two marks, startTime for the period sent with a login report and keptTime for the
 * total in the save, and InitPlayTime sets both. Requests get their handlers before they start.
 */
#include <utility>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/device/calendar.h"
#include "engine/device/time.h"
#include "engine/scene/bind.h"
#include "framework/net/game_server.h"

namespace {

constexpr int kFirstLoginAction = 0;

/// A request that the server will never take as it stands, as it is no matter of time or load.
bool IsRefusedForGood(int status) {
    // For example, 404 is final, while 408, 429 and 503 leave the report open for another try.
    constexpr int kFirstClientError = 400;
    constexpr int kFirstServerError = 500;
    constexpr int kTimedOut = 408;
    constexpr int kTooMany = 429;
    return status >= kFirstClientError && status < kFirstServerError && status != kTimedOut &&
           status != kTooMany;
}

int SecondsSinceStart() {
    return static_cast<int>(engine::Time::RealSinceStart());
}

}  // namespace

void MainManager::UserStatus::Read(JsonReader& json) {
    json("user_id", user_id);
    json("deviceId", deviceId);
    json("user_state01", user_state01);
    json("user_state02", user_state02);
    json("user_state03", user_state03);
    json("user_state04", user_state04);
    json("user_state05", user_state05);
    json("status", status);
    json("eof", eof);
}

void MainManager::ReportPresentTaken(const Tbl_Present& present) {
    // A server that lists a present still, though told, is told again once a launch, not at each showing of
    // the list; and one that refused the report for good, never.
    const PresentKey key{present.Server, present.Device_Id, present.Present_Id};
    if (present.Reported == Tbl_Present::kRefusedForGood ||
        (instance && instance->presentsTold.contains(key)))
        return;
    // Holds its own copy of the present, as the answer comes after this method has returned; the
    // save data may be gone by then, hence the check.
    const auto answered = [present](Tbl_Present::Report report) {
        if (SaveData::instance)
            SaveData::instance->SavePresentReported(present, report);
    };
    const Operation report =
        JsonManager::Create(URL::RequestPresentItem(), [answered] { answered(Tbl_Present::kAnswered); },
                            {Post::DeviceID, present.Device_Id, Post::PresentId, present.Present_Id});
    // Nothing is marked as told yet, so a later call can try again.
    if (!report)
        return;
    // A server that is down or busy hears of it later; one that refuses it for good is never told again.
    report->AddFailure([answered, sent = std::weak_ptr(report)] {
        // The operation's own handler holds it weakly, as a shared pointer here would be a cycle
        // that keeps the operation alive.
        if (const Operation done = sent.lock(); done && IsRefusedForGood(done->Status()))
            answered(Tbl_Present::kRefusedForGood);
    });
    // Marked before the answer is in, so that showing the list again meanwhile does not send a
    // second report.
    if (instance)
        instance->presentsTold.insert(key);
    report->Start();
}

void MainManager::SaveUserStatus() {
    if (WorldManager::debugUser)
        return;

    const SaveData& save = *SaveData::instance;
    // Kept in a member because SaveUserStatusFinish reads the reply from it.
    userStatusOperation = JsonManager::Create(
        URL::UpdateUserStatus(), engine::Bind(this, &MainManager::SaveUserStatusFinish),
        engine::Bind(this, &MainManager::SaveUserStatusFailure),
        {Post::DeviceID, Global::deviceId, Post::CountryCode, Global::country, Post::UserName,
         save.data.userName, Post::UserState1, save.data.stageStars.size(), Post::UserState2,
         save.data.playTime, Post::UserState3, save.stageStarsData.difficult.size(), Post::UserState4,
         WorldManager::getStageStarsNumAll(), Post::AppVerStr, Post::AppVer});
    if (!userStatusOperation)
        return;
    // Set before the start, since the finish handler clears it; set afterwards, it could overwrite
    // that.
    sendUserStatus = true;
    userStatusOperation->Start();
}

void MainManager::SaveUserStatusFinish() {
    sendUserStatus = false;
    SaveData& save = *SaveData::instance;
    // Only a player without an id takes one from the reply, so later status reports cannot replace
    // the identity in the save.
    if (!save.data.deviceId.empty())
        return;
    const auto reply = userStatusOperation->GetJson<UserStatus>();
    if (!reply)
        return;

    save.data.user_id = reply->user_id;
    // Both copies are needed: the record keeps the id for the next launch, and InitPurchase
    // returns at once while the global one is empty.
    Global::deviceId = save.data.deviceId = reply->deviceId;
    save.Save();
    InitPurchase();
}

void MainManager::SaveFirstLogin() {
    JsonManager::Report(URL::InsertUserAction(),
                        {Post::DeviceID, Global::deviceId, Post::ActionCategory, kFirstLoginAction});
}

void MainManager::InitPlayTime() {
    startTime = keptTime = SecondsSinceStart();
    playTimeTotal = SaveData::instance->data.playTime;
}

// Adds only the time since the last call, by moving keptTime up to now. After a start at 0, calls
// at 10, 25 and 40 seconds add 10, 15 and 15, so it can be called at any moment without counting
// time twice.
void MainManager::KeepPlayTime() {
    const int now = SecondsSinceStart();
    SaveData::instance->data.playTime += now - std::exchange(keptTime, now);
}

void MainManager::SaveUserLogin() {
    // A new period begins here, so that a quit right after a pause does not count this one again.
    const int now = SecondsSinceStart();
    const int period = now - std::exchange(startTime, now);

    SaveData& save = *SaveData::instance;
    KeepPlayTime();
    // Saving stamps the time on a copy of the record only, so it is set here too for CatchUpLives,
    // which reads it from memory.
    save.data.logoutTime = engine::Calendar::ToTicks(engine::Calendar::Now());
    save.Save();

    const auto finish = engine::Bind(this, &MainManager::SaveUserLoginFinish);
    const Operation report =
        JsonManager::Create(URL::InsertUserLogin(), finish, finish,
                            {Post::DeviceID, Global::deviceId, Post::TotalPlaytime, period});
    if (!report)
        return;
    sendUserLogin = true;
    report->Start();
}

void MainManager::AddJsonOperation(Operation operation) {
    const auto finish = engine::Bind(this, &MainManager::JsonOperationFinish);
    // Success and failure both move the list on, so a failed request does not stop the ones behind
    // it.
    operation->AddSuccess(finish);
    operation->AddFailure(finish);
    operationList.push_back(std::move(operation));
    if (operationList.size() == 1)
        JsonOperationFinish();
}

void MainManager::JsonOperationFinish() {
    if (operationList.empty())
        return;
    // Taken off the list before it starts, so that a finish during the start picks the next
    // operation and not this one again.
    const Operation next = std::move(operationList.front());
    operationList.pop_front();
    next->Start();
}

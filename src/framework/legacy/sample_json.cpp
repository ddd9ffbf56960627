/*
 * Sends one request and follows it by polling, with `operation` as the only state between frames.
 * `Start` just creates the operation; `Update` launches it, waits while it connects, and then logs
 * the reply or drops the failure. Once `operation` is empty, `Update` returns at once.
 */
#include "framework/legacy/sample_json.h"

#include <array>

#include "framework/basic/debug.h"
#include "framework/legacy/test.h"
#include "framework/net/game_server.h"

namespace {

constexpr char kNickname[] = "サンプル";
// Indexed by the value of `JsonOperation::Mode`, so the order must follow that enum. A value past
// the last name makes `at` throw.
constexpr std::array kModeNames = {"None", "Connect", "Success", "Failure"};

}  // namespace

void SampleJson::UpdateUserStatus::Read(JsonReader& json) {
    json("user_id", user_id);
    json("deviceId", deviceId);
    json("status", status);
    json("eof", eof);
}

void SampleJson::Start() {
    operation = JsonManager::Create(
        URL::UpdateUserStatus(),
        {Post::DeviceID, Test::DEVICE_ID, Post::CountryCode, Test::COUNTRY, Post::UserName, kNickname});
}

void SampleJson::Update() {
    if (!operation)
        return;
    // Logged before the mode is acted on, so the launching frame still reads "None".
    Debug::Log(fmt::format("mode : {}", kModeNames.at(static_cast<size_t>(operation->mode))));
    switch (operation->mode) {
        case JsonOperation::Mode::None:
            operation->Start();
            break;
        case JsonOperation::Mode::Connect:
            break;
        case JsonOperation::Mode::Success:
            LogReply();
            break;
        case JsonOperation::Mode::Failure:
            operation.reset();
            break;
    }
}

void SampleJson::LogReply() {
    const auto reply = operation->GetJson<UpdateUserStatus>();
    if (!reply)
        return;
    Debug::Log(reply->user_id);
    Debug::Log(reply->deviceId);
    Debug::Log(reply->status);
    Debug::Log(reply->eof);
    operation.reset();
}

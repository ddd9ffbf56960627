#include "framework/net/ad_table/json_operation.h"

#include "engine/device/log.h"
#include "engine/scene/type_name.h"
#include "framework/basic/debug.h"
#include "framework/net/ad_table/json_manager.h"

namespace Harrow {

namespace {

using State = JsonExchange::State;

}  // namespace

JsonOperation::JsonOperation(JsonManager& manager, std::string url, const FormPairs& pairs)
    : JsonRequest(std::move(url), RequestForm({.sendsAbsentValues = false}, pairs)), manager(manager) {}

void JsonOperation::Start() {
    if (!Send(manager))
        return;
    CurrentStatus = Status::Pending;
    CurrentMode = Mode::Connect;
    manager->StartRoutine(ConnectThread(shared_from_this()));
}

engine::Routine JsonOperation::ConnectThread(std::shared_ptr<JsonOperation> self) {
    self->IsComplete = false;
    while (self->web->Poll(self->TimeLimit) == State::Waiting)
        co_await engine::NextStep();

    engine::Log::Guard([&] { self->Conclude(self->web->Poll(self->TimeLimit)); });
    self->IsComplete = true;
    self->finally.ActionListExecute(*self);
}

void JsonOperation::Conclude(State state) {
    if (state == State::TimedOut) {
        CurrentStatus = Status::TimeOut;
        CurrentMode = Mode::Failure;
        failure.ActionListExecute(*this);
        Debug::Log("タイムアウトしました。");
        return;
    }
    if (state == State::TransportError)
        CurrentStatus = Status::WWWError;
    CurrentMode = Judge();
    (CurrentMode == Mode::Success ? success : failure).ActionListExecute(*this);
}

void JsonOperation::LogReply() const {
    Debug::Log(web->LogText());
}

void JsonOperation::LogUnreadable(const std::type_info& type) const {
    Debug::Log("Jsonのオブジェクト化に失敗");
    LogReply();
    Debug::Log("Jsonキャスト失敗 : " + engine::TypeName(type));
}

}  // namespace Harrow

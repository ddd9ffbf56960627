#include "framework/net/purchase/json_connection.h"

#include <fmt/core.h>

#include "engine/device/log.h"
#include "framework/basic/debug.h"
#include "framework/net/routine_host.h"

namespace HM::Json {
namespace {

using State = JsonExchange::State;
using Status = JsonConnectionStatus;

constexpr RequestForm::Rules kFormRules{.sendsAbsentValues = false,
                                        .oddCountMessage = "Postするkeyとobjectの数が一致していません"};

constexpr const char* kStatusNames[] = {
    "Connecting", "Success", "Failure", "Error", "WWWError", "JsonLack", "JsonDeserializationFailure",
    "TimeOut"};

}  // namespace

void JsonConnection::Initialise(engine::Ref<JsonThread>& behaviour, std::string url,
                                std::optional<float> timeLimit, const FormPairs& pairs) {
    if (url.empty())
        return Debug::LogError("urlが設定されていません。");
    const RequestForm form(kFormRules, pairs);
    const JsonExchange web(form.Send(std::move(url)));
    RoutineHost(behaviour, "Json Thread")
        .StartRoutine(ConnectThread(shared_from_this(), web, form, timeLimit));
}

engine::Routine JsonConnection::ConnectThread(std::shared_ptr<JsonConnection> self, JsonExchange web,
                                              RequestForm form, std::optional<float> timeLimit) {
    while (web.Poll(timeLimit) == State::Waiting)
        co_await engine::NextStep();

    if (web.Request().IsDone())
        self->OnWebIsDone(web, form);
    else
        self->OnTimeOut(web, form);
    self->isComplete = true;
}

JsonConnectionStatus JsonConnection::Judge(const JsonExchange& web) {
    if (web.Poll() == State::TransportError)
        return Status::WWWError;
    if (!web.IsJson())
        return Status::JsonLack;
    const JsonBase* record = GetJsonObject(web.Request().Text());
    if (!record) {
        Debug::LogError("Jsonのデシリアライズに失敗 : \n" + web.LogText());
        return Status::JsonDeserializationFailure;
    }
    return record->IsSuccess() ? Status::Success : Status::Failure;
}

void JsonConnection::OnWebIsDone(const JsonExchange& web, const RequestForm& form) {
    status = Judge(web);
    RunCallback();
    log = ToLog(web, form);
    if (status == Status::Success)
        Debug::Log(log);
    else
        Debug::LogError(log);
}

void JsonConnection::OnTimeOut(const JsonExchange& web, const RequestForm& form) {
    status = Status::TimeOut;
    Debug::Log(ToLog(web, form));
    RunCallback();
}

// Guarded, so that the request is logged and completed even when its callback throws.
void JsonConnection::RunCallback() {
    engine::Log::Guard([&] {
        if (status == Status::Success)
            OnSuccess();
        else if (failure)
            failure();
    });
}

std::string JsonConnection::ToLog(const JsonExchange& web, const RequestForm& form) const {
    std::string text = fmt::format("JsonController : {}\nUrl : {}", kStatusNames[static_cast<int>(status)],
                                   web.Request().Url());
    for (const std::string& line : form.LogLines())
        text += "\nPost " + line;
    const std::string& error = web.Request().Error();
    return text + (error.empty() ? "\ntext : " + web.LogText() : "\nerorr : " + error);
}

}  // namespace HM::Json

#include "framework/net/json_request.h"

#include "framework/basic/debug.h"

namespace {

bool Check(bool condition, const char* complaint) {
    if (!condition)
        Debug::Log(complaint);
    return condition;
}

}  // namespace

void JsonRequest::DebugLog() const {
    if (!Check(web.has_value(), "wwwの参照がありません。"))
        return;
    const std::string& error = web->Request().Error();
    Debug::Log(url);
    Debug::Log(error.empty() ? web->LogText() : error);
    for (const std::string& line : form.LogLines())
        Debug::Log(line);
}

bool JsonRequest::CheckUrl(const std::string& url) {
    return Check(!url.empty(), "urlが設定されていません。");
}

void JsonRequest::LogManagerMissing() {
    Debug::Log("JsonManagerが見つかりませんでした。");
}

bool JsonRequest::Send(const engine::Handle& manager) {
    if (!Check(static_cast<bool>(manager), "JsonManagerの参照がありません。") || !CheckUrl(url))
        return false;
    web.emplace(form.Send(url));
    json.reset();
    return true;
}

JsonRequest::Mode JsonRequest::Judge() const {
    DebugLog();
    const JsonExchange::State state = web->Poll();
    if (state == JsonExchange::State::NotJson)
        Debug::Log("Jsonのデシリアライズに失敗しました・");
    return state == JsonExchange::State::Answered ? Mode::Success : Mode::Failure;
}

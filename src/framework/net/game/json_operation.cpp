#include "framework/net/game/json_operation.h"

#include "framework/basic/debug.h"
#include "framework/net/game/json_manager.h"

namespace Harrowmere::Behaviour::Web::Json {

JsonOperation::JsonOperation(JsonManager& manager, std::string url, const FormPairs& pairs)
    : JsonRequest(std::move(url), RequestForm({.sendsAbsentValues = true}, pairs)), manager(manager) {}

void JsonOperation::Start() {
    if (!Send(manager))
        return;
    mode = Mode::Connect;  // First, because the routine's first step may already end the request.
    manager->StartRoutine(manager->ConnectThread(shared_from_this(), success, failure));
}

void JsonOperation::LogUnreadable() {
    Debug::Log("FormatException: Input string was not in the correct format");
}

}  // namespace Harrowmere::Behaviour::Web::Json

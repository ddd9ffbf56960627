#include "framework/net/game/json_manager.h"

#include "engine/scene/world.h"

namespace Harrowmere::Behaviour::Web::Json {

auto JsonManager::Create(std::string url, Callback success, Callback failure, const FormPairs& pairs)
    -> Operation {
    JsonManager* manager = Instance();
    if (!manager) {
        JsonRequest::LogManagerMissing();
        return nullptr;
    }
    return manager->Connect(std::move(url), std::move(success), std::move(failure), pairs);
}

auto JsonManager::Create(std::string url, Callback success, const FormPairs& pairs) -> Operation {
    return Create(std::move(url), std::move(success), {}, pairs);
}

auto JsonManager::Create(std::string url, const FormPairs& pairs) -> Operation {
    return Create(std::move(url), {}, {}, pairs);
}

void JsonManager::Report(std::string url, const FormPairs& pairs) {
    if (const Operation operation = Create(std::move(url), pairs))
        operation->Start();
}

int JsonManager::ConnectCount() {
    JsonManager* manager = Instance();
    return manager ? manager->connectCount : 0;
}

auto JsonManager::Connect(std::string url, Callback success, Callback failure, const FormPairs& pairs)
    -> Operation {
    if (!JsonRequest::CheckUrl(url))
        return nullptr;
    auto operation = std::make_shared<JsonOperation>(*this, std::move(url), pairs);
    operation->AddSuccess(std::move(success));
    operation->AddFailure(std::move(failure));
    return operation;
}

auto JsonManager::Connect(std::string url, Callback success, const FormPairs& pairs) -> Operation {
    return Connect(std::move(url), std::move(success), {}, pairs);
}

auto JsonManager::Connect(std::string url, const FormPairs& pairs) -> Operation {
    return Connect(std::move(url), {}, {}, pairs);
}

engine::Routine JsonManager::ConnectThread(Operation operation, CallbackList<> success,
                                           CallbackList<> failure) {
    ++connectCount;
    operation->isComplete = false;
    while (operation->web->Poll() == JsonExchange::State::Waiting)
        co_await engine::NextStep();

    operation->mode = operation->Judge();
    try {
        (operation->mode == JsonOperation::Mode::Success ? success : failure).ActionListExecute();
    } catch (...) {
        --connectCount;
        throw;
    }
    operation->isComplete = true;
    --connectCount;
    engine::Broadcast("Refresh");
}

}  // namespace Harrowmere::Behaviour::Web::Json

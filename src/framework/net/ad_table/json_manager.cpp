#include "framework/net/ad_table/json_manager.h"

namespace Harrow {

auto JsonManager::Create(std::string url, std::optional<float> timeLimit, Callback success, Callback failure,
                         Callback finally, const FormPairs& pairs) -> Operation {
    JsonManager* manager = Instance();
    if (!manager) {
        JsonRequest::LogManagerMissing();
        return nullptr;
    }
    return manager->Connect(std::move(url), timeLimit, std::move(success), std::move(failure),
                            std::move(finally), pairs);
}

auto JsonManager::Create(std::string url, Callback success, Callback failure, Callback finally,
                         const FormPairs& pairs) -> Operation {
    return Create(std::move(url), std::nullopt, std::move(success), std::move(failure), std::move(finally),
                  pairs);
}

auto JsonManager::Create(std::string url, Callback success, const FormPairs& pairs) -> Operation {
    return Create(std::move(url), std::move(success), {}, {}, pairs);
}

auto JsonManager::Create(std::string url, const FormPairs& pairs) -> Operation {
    return Create(std::move(url), {}, pairs);
}

auto JsonManager::Connect(std::string url, std::optional<float> timeLimit, Callback success, Callback failure,
                          Callback finally, const FormPairs& pairs) -> Operation {
    if (!JsonRequest::CheckUrl(url))
        return nullptr;
    auto operation = std::make_shared<JsonOperation>(*this, std::move(url), pairs);
    operation->TimeLimit = timeLimit;
    operation->AddSuccess(std::move(success));
    operation->AddFailure(std::move(failure));
    operation->AddFinally(std::move(finally));
    return operation;
}

auto JsonManager::Connect(std::string url, Callback success, Callback failure, Callback finally,
                          const FormPairs& pairs) -> Operation {
    return Connect(std::move(url), std::nullopt, std::move(success), std::move(failure), std::move(finally),
                   pairs);
}

auto JsonManager::Connect(std::string url, Callback success, const FormPairs& pairs) -> Operation {
    return Connect(std::move(url), std::move(success), {}, {}, pairs);
}

auto JsonManager::Connect(std::string url, const FormPairs& pairs) -> Operation {
    return Connect(std::move(url), {}, pairs);
}

}  // namespace Harrow

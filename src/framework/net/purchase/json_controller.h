#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/net/purchase/json_connection.h"

namespace HM::Json {

/// One request to the purchase server. It succeeds only when the reply is a T that says so, and it runs to
/// its end across scene changes, even when nobody keeps it.
template <std::derived_from<JsonBase> T>
class JsonController : public JsonConnection {
public:
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void()>;

    /// Starts at once. A request that cannot be sent at all has failed by the time this returns.
    static std::shared_ptr<JsonController> Create(std::string url, std::optional<float> timeLimit,
                                                  Success success, Failure failure, const FormPairs& pairs) {
        std::shared_ptr<JsonController> controller(
            new JsonController(std::move(success), std::move(failure)));
        controller->Initialise(behaviour, std::move(url), timeLimit, pairs);
        return controller;
    }

    static std::shared_ptr<JsonController> Create(std::string url, Success success, Failure failure,
                                                  const FormPairs& pairs) {
        return Create(std::move(url), DefaultTimeLimit, std::move(success), std::move(failure), pairs);
    }

private:
    JsonController(Success success, Failure failure)
        : JsonConnection(std::move(failure)), success(std::move(success)) {}

    const JsonBase* GetJsonObject(const std::string& text) override {
        record = JsonReader::Parse<T>(text);
        return record ? &*record : nullptr;
    }

    void OnSuccess() override {
        if (success)
            success(*record);
    }

    static inline engine::Ref<JsonThread> behaviour;

    Success success;
    std::optional<T> record;
};

}  // namespace HM::Json

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/net/json_exchange.h"
#include "framework/net/purchase/json_base.h"
#include "framework/net/request_form.h"

namespace HM::Json {

enum class JsonConnectionStatus {
    Connecting,
    Success,
    Failure,  ///< The server said no.
    Error,
    WWWError,
    JsonLack,  ///< The reply does not look like a JSON object.
    JsonDeserializationFailure,
    TimeOut,
};

/// Hosts the routines of the purchase server's requests.
class JsonThread : public engine::Component {};

/// The part of a `JsonController` that does not depend on its record.
class JsonConnection : public std::enable_shared_from_this<JsonConnection> {
public:
    static constexpr float DefaultTimeLimit = 30;

    virtual ~JsonConnection() = default;

    /// True once the callback has run.
    bool IsComplete() const { return isComplete; }
    JsonConnectionStatus CurrentStatus() const { return status; }

    /// An account of the finished request, with secrets masked. Empty after a time-out.
    const std::string& Log() const { return log; }

protected:
    explicit JsonConnection(std::function<void()> failure) : failure(std::move(failure)) {}

    /// Starts the request on the host in `behaviour`, which is made when there is none.
    void Initialise(engine::Ref<JsonThread>& behaviour, std::string url, std::optional<float> timeLimit,
                    const FormPairs& pairs);

private:
    /// Reads and keeps the record. Null when the text is not one.
    virtual const JsonBase* GetJsonObject(const std::string& text) = 0;
    virtual void OnSuccess() = 0;

    static engine::Routine ConnectThread(std::shared_ptr<JsonConnection> self, JsonExchange web,
                                         RequestForm form, std::optional<float> timeLimit);

    JsonConnectionStatus Judge(const JsonExchange& web);
    void OnWebIsDone(const JsonExchange& web, const RequestForm& form);
    void OnTimeOut(const JsonExchange& web, const RequestForm& form);
    void RunCallback();
    std::string ToLog(const JsonExchange& web, const RequestForm& form) const;

    std::function<void()> failure;
    JsonConnectionStatus status = JsonConnectionStatus::Connecting;
    std::string log;
    bool isComplete = false;
};

}  // namespace HM::Json

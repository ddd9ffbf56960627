#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "framework/basic/singleton.h"
#include "framework/net/game/json_operation.h"

namespace Harrowmere::Behaviour::Web::Json {

/// Runs every call to the game server, side by side and across scene changes. Nothing is queued or retried,
/// and there is no time limit.
class JsonManager : public Singleton::DontDestroySingleton<JsonManager> {
public:
    using Callback = JsonOperation::Callback;
    using Operation = std::shared_ptr<JsonOperation>;

    /// An operation that is yet to be started. Null when there is no manager or the address is empty.
    static Operation Create(std::string url, Callback success, Callback failure, const FormPairs& pairs);
    static Operation Create(std::string url, Callback success, const FormPairs& pairs);
    static Operation Create(std::string url, const FormPairs& pairs);

    /// Sends a request whose outcome nobody waits for.
    static void Report(std::string url, const FormPairs& pairs);

    /// The number of requests under way.
    static int ConnectCount();

    /// As `Create`, on this manager.
    Operation Connect(std::string url, Callback success, Callback failure, const FormPairs& pairs);
    Operation Connect(std::string url, Callback success, const FormPairs& pairs);
    Operation Connect(std::string url, const FormPairs& pairs);

private:
    friend class JsonOperation;

    engine::Routine ConnectThread(Operation operation, CallbackList<> success, CallbackList<> failure);

    int connectCount = 0;
};

}  // namespace Harrowmere::Behaviour::Web::Json

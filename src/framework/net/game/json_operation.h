#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "framework/net/callback_list.h"
#include "framework/net/json_request.h"

namespace Harrowmere::Behaviour::Web::Json {

class JsonManager;

/// One call to the game server, made by `JsonManager::Create`. It succeeds when a JSON object comes back,
/// whatever that says. Once started it runs to its end, even when nobody keeps it.
class JsonOperation : public JsonRequest, public std::enable_shared_from_this<JsonOperation> {
public:
    using Callback = std::function<void()>;

    Mode mode = Mode::None;
    bool isComplete = false;  ///< Set after the callbacks have run.
    CallbackList<> success;
    CallbackList<> failure;

    JsonOperation(JsonManager& manager, std::string url, const FormPairs& pairs);

    /// Sends the request. One that cannot be sent at all fails before this returns.
    void Start();

    void AddSuccess(auto... callbacks) { success.Add({std::move(callbacks)...}); }
    void AddFailure(auto... callbacks) { failure.Add({std::move(callbacks)...}); }

    /// The reply as a record (see `JsonReader`), or null when there is none or it is not a T.
    template <class T>
    std::shared_ptr<T> GetJson() {
        if (!IsJason())
            return nullptr;
        if (auto record = ParsedReply<T>())
            return record;
        auto record = ParseReply<T>();
        if (!record)
            LogUnreadable();
        return record;
    }

private:
    friend class JsonManager;

    static void LogUnreadable();

    engine::Ref<JsonManager> manager;
};

}  // namespace Harrowmere::Behaviour::Web::Json

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/net/callback_list.h"
#include "framework/net/json_request.h"

namespace Harrow {

class JsonManager;

/// One request for the ad table, made by `JsonManager::Create`. When its manager's scene goes first, no
/// callback runs.
class JsonOperation : public JsonRequest, public std::enable_shared_from_this<JsonOperation> {
public:
    using Callback = std::function<void(JsonOperation&)>;

    /// Why it failed. A success, and a reply that is not JSON, leave it `Pending`.
    enum class Status { Pending, Error, WWWError, Maintenance, ServerError, DeficitJson, TimeOut };

    static constexpr float DefaultTimeLimit = 30;

    Mode CurrentMode = Mode::None;
    Status CurrentStatus = Status::Pending;
    bool IsComplete = false;         ///< Set just before the finally callbacks run.
    std::optional<float> TimeLimit;  ///< In seconds. Absent for no limit.

    JsonOperation(JsonManager& manager, std::string url, const FormPairs& pairs);

    /// Sends the request. One that cannot be sent at all fails before this returns.
    void Start();

    void AddSuccess(auto... callbacks) { success.Add({std::move(callbacks)...}); }
    void AddFailure(auto... callbacks) { failure.Add({std::move(callbacks)...}); }
    /// These run last, whatever the outcome, and even after a callback has thrown.
    void AddFinally(auto... callbacks) { finally.Add({std::move(callbacks)...}); }

    /// The reply as a record (see `JsonReader`), or null when there is none or it is not a T.
    template <class T>
    std::shared_ptr<T> GetJson() {
        if (!web || web->Poll() != JsonExchange::State::Answered)
            return nullptr;
        if (auto record = ParsedReply<T>())
            return record;
        LogReply();
        auto record = ParseReply<T>();
        if (!record)
            LogUnreadable(typeid(T));
        return record;
    }

private:
    static engine::Routine ConnectThread(std::shared_ptr<JsonOperation> self);

    void Conclude(JsonExchange::State state);
    void LogReply() const;
    void LogUnreadable(const std::type_info& type) const;

    CallbackList<JsonOperation&> success;
    CallbackList<JsonOperation&> failure;
    CallbackList<JsonOperation&> finally;
    engine::Ref<JsonManager> manager;
};

}  // namespace Harrow

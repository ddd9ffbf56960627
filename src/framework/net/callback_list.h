#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

/// Callbacks that run in order. A copy is the same list, so it sees what is added to the original.
template <class... Arguments>
class CallbackList {
public:
    using Callback = std::function<void(Arguments...)>;

    /// Skips the empty ones.
    void Add(std::initializer_list<Callback> more) {
        for (const Callback& callback : more) {
            if (!callback)
                continue;
            if (!callbacks)
                callbacks = std::make_shared<std::vector<Callback>>();
            callbacks->push_back(callback);
        }
    }

    /// A callback that is added meanwhile runs in the same pass.
    void ActionListExecute(Arguments... arguments) const {
        const auto running = callbacks;
        for (size_t i = 0; running && i < running->size(); ++i) {
            const Callback callback = (*running)[i];  // A copy, because adding may move the original.
            callback(arguments...);
        }
    }

private:
    std::shared_ptr<std::vector<Callback>> callbacks;
};

#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

/// A hook that a scene fills in: a named message with a text, sent when the hook's holder sees fit.
struct CallMethod {
    engine::Ref<engine::Object> target;
    std::string methodName;
    std::string stringParam;

    void Send() const { Send(stringParam); }

    /// Nothing happens without a target, or when the target has no such receiver.
    void Send(const std::string& param) const;
};

/// Sends a list of hooks in order. A hook may change the list while it is being sent.
void SendAll(const std::vector<CallMethod>& hooks);

void DescribeAll(const std::vector<CallMethod>& hooks, engine::Wiring& wiring);

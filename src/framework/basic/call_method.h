#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Harrow {

/// The hook of the dialogs and the widget helpers: a named message that a scene fills in.
struct CallMethod {
    engine::Ref<engine::Object> target;
    std::string methodName;
    std::string stringParam;

    void Set(engine::Ref<engine::Object> newTarget, std::string newMethodName, std::string newStringParam);

    /// Sends `stringParam`, even an empty one.
    void Call() const { Call(stringParam); }

    /// Nothing happens without a target or a name, or when the target has no such receiver.
    void Call(const engine::Argument& value) const;

    /// For the `Describe` of the component that holds it.
    void Describe(engine::Wiring& wiring) const;
};

/// Calls a list of hooks in order. A hook may change the list while it is being called.
void CallAll(const std::vector<CallMethod>& hooks);

void DescribeAll(const std::vector<CallMethod>& hooks, engine::Wiring& wiring);

}  // namespace Harrow

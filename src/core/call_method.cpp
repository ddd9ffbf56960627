/*
 * Sends scene hooks to their targets and declares them to the wiring.
 */
#include "core/call_method.h"

#include "engine/scene/wiring.h"

void CallMethod::Send(const std::string& param) const {
    if (target)
        target->Send(methodName, param);
}

void SendAll(const std::vector<CallMethod>& hooks) {
    // Indexing with a fresh `size()` and sending a copy keep the loop valid when a hook adds to or
    // clears the list.
    for (size_t i = 0; i < hooks.size(); ++i)
        CallMethod(hooks[i]).Send();
}

void DescribeAll(const std::vector<CallMethod>& hooks, engine::Wiring& wiring) {
    for (const CallMethod& hook : hooks)
        wiring.Sends(hook.target, hook.methodName);
}

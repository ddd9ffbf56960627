#include "framework/basic/call_method.h"

#include "engine/scene/wiring.h"

namespace Harrow {

void CallMethod::Set(engine::Ref<engine::Object> newTarget, std::string newMethodName,
                     std::string newStringParam) {
    *this = {newTarget, std::move(newMethodName), std::move(newStringParam)};
}

void CallMethod::Call(const engine::Argument& value) const {
    // The message is a copy, so a receiver may rewrite or drop this hook.
    engine::Message{target, methodName}.Send(value);
}

void CallMethod::Describe(engine::Wiring& wiring) const {
    wiring.Sends(target, methodName);
}

void CallAll(const std::vector<CallMethod>& hooks) {
    for (size_t i = 0; i < hooks.size(); ++i)
        hooks[i].Call();
}

void DescribeAll(const std::vector<CallMethod>& hooks, engine::Wiring& wiring) {
    for (const CallMethod& hook : hooks)
        hook.Describe(wiring);
}

}  // namespace Harrow

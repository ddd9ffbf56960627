#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"

namespace host {

/// Runs a function when its object is tapped.
class TapAction : public engine::Component {
public:
    explicit TapAction(std::function<void()> action) : action(std::move(action)) {}

    static void Receivers(engine::ReceiverTable<TapAction>& on) { on("OnClick", &TapAction::Run); }

private:
    void Run() { action(); }

    std::function<void()> action;
};

}  // namespace host

#pragma once

#include <optional>

#include "engine/device/input.h"
#include "engine/scene/component.h"

namespace engine {

/// While its object is active, only widgets are touched: see `Input::Capture`. It belongs on a window that
/// can open over a screen that knows nothing of it.
class InputCaptor : public Component {
private:
    struct Hold : Tracked {};

    void OnEnable() override { Input::Capture(hold.emplace(Hold())); }
    void OnDisable() override { hold.reset(); }

    std::optional<Hold> hold;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/device/input.h"
#include "engine/scene/component.h"
#include "framework/android/key_debounce.h"

namespace Harrow::Android {

/// The base of a component that acts on a hardware key.
class AndroidButton : public engine::Component {
public:
    std::optional<engine::Key> keyCode;  ///< Without one, it acts only when it is forced to.

    /// Makes it act as soon as a key press would count.
    void ForceExecute() { execute = true; }

    virtual void Execute() = 0;

protected:
    virtual void PauseChanged(bool pause) { debounce.PauseChanged(pause); }
    virtual void PollKey();

private:
    void OnPause(bool paused) final { PauseChanged(paused); }
    void AfterUpdate() final { PollKey(); }

    KeyDebounce debounce;
    bool execute = false;
};

}  // namespace Harrow::Android

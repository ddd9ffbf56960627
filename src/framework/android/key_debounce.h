#pragma once

#include "engine/device/application.h"
#include "engine/device/time.h"

namespace Harrow::Android {

/// Lets a hardware key count at most once a second.
class KeyDebounce {
public:
    static constexpr float Span = 1;

    /// Called once in every step. True when the key is `pressed` and that counts.
    bool Accepts(bool pressed) {
        if (!engine::Application::IsAndroid())
            return false;
        if (span > 0)
            span -= engine::Time::kDelta;
        if (span > 0 || !pressed)
            return false;
        span = Span;
        return true;
    }

    /// The first press after a return from the background counts at once.
    void PauseChanged(bool pause) {
        if (!pause)
            span = 0;
    }

private:
    float span = 0;  ///< Seconds until a press counts again.
};

}  // namespace Harrow::Android

#pragma once

#include <algorithm>
#include <chrono>

#include "engine/runtime.h"

namespace bench {

/// Runs that many steps, and returns the seconds that the slowest of them took.
inline double SlowestStep(engine::Runtime& runtime, int steps) {
    using Clock = std::chrono::steady_clock;
    Clock::duration worst{};
    for (int step = 0; step < steps; ++step) {
        const Clock::time_point start = Clock::now();
        runtime.Step();
        worst = std::max(worst, Clock::now() - start);
    }
    return std::chrono::duration<double>(worst).count();
}

}  // namespace bench

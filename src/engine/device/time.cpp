#include "engine/device/time.h"

#include <cmath>

namespace engine {

double Time::RealSinceStart() {
    const Time& time = Current();
    if (time.wall->simulatedStart)
        return SinceStart();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - time.realStart).count();
}

Time::Moment Time::WallClock::Now() const {
    const std::chrono::milliseconds skipped(skippedMilliseconds.load());
    if (!simulatedStart)
        return std::chrono::system_clock::now() + skipped;
    const std::chrono::milliseconds stepped(stepCount * 1000 / kStepsPerSecond);
    return *simulatedStart + stepped + skipped;
}

int64_t Time::StepsIn(float seconds) {
    // 0.2f is a hair more than a fifth, and must still be twelve steps.
    constexpr double kSlack = 1e-3;
    return static_cast<int64_t>(std::ceil(double{seconds} * kStepsPerSecond - kSlack));
}

}  // namespace engine

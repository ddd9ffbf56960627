#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/device/service.h"

namespace engine {

/// The game's time, which moves in fixed steps, and the clocks of the world outside.
class Time : public Service<Time> {
public:
    using Moment = std::chrono::system_clock::time_point;

    static constexpr int kStepsPerSecond = 60;

    /// The length of every step, in seconds.
    static constexpr float kDelta = 1.0f / kStepsPerSecond;

    /// With a start, the outside clocks are simulated: they move only with the steps and with `Skip`.
    explicit Time(std::optional<Moment> simulatedStart) : wall(std::make_shared<WallClock>(simulatedStart)) {}

    /// The number of the running step, counted from 1.
    static int64_t StepCount() { return Current().wall->stepCount; }

    /// Seconds of game time so far. It stands still while the application is paused.
    static double SinceStart() { return static_cast<double>(StepCount()) / kStepsPerSecond; }

    /// Seconds since the application started, pauses included.
    static double RealSinceStart();

    /// The wall clock.
    static Moment Now() { return Current().wall->Now(); }

    /// `Now` for another thread, which may go on reading it after the engine has gone.
    static std::function<Moment()> SharedNow() { return std::bind_front(&WallClock::Now, Current().wall); }

    /// The fewest steps that last as long as this.
    static int64_t StepsIn(float seconds);

    /// Moves the wall clock, as a player does in the system's settings or by staying away.
    static void Skip(std::chrono::milliseconds span) { Current().wall->skippedMilliseconds += span.count(); }

    void BeginStep() { ++wall->stepCount; }

private:
    struct WallClock {
        explicit WallClock(std::optional<Moment> start) : simulatedStart(start) {}

        const std::optional<Moment> simulatedStart;
        std::atomic<int64_t> stepCount = 0;
        std::atomic<int64_t> skippedMilliseconds = 0;

        Moment Now() const;
    };

    std::shared_ptr<WallClock> wall;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
};

}  // namespace engine

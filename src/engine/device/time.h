#pragma once

#include <chrono>
#include <cstdint>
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
    explicit Time(std::optional<Moment> simulatedStart) : simulatedStart(simulatedStart) {}

    /// The number of the running step, counted from 1.
    static int64_t StepCount() { return Current().stepCount; }

    /// Seconds of game time so far. It stands still while the application is paused.
    static double SinceStart() { return static_cast<double>(StepCount()) / kStepsPerSecond; }

    /// Seconds since the application started, pauses included.
    static double RealSinceStart();

    /// The wall clock.
    static Moment Now();

    /// The fewest steps that last as long as this.
    static int64_t StepsIn(float seconds);

    /// Moves the wall clock, as a player does in the system's settings or by staying away.
    static void Skip(std::chrono::milliseconds span) { Current().skipped += span; }

    void BeginStep() { ++stepCount; }

private:
    std::optional<Moment> simulatedStart;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    std::chrono::milliseconds skipped{0};
    int64_t stepCount = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "stages/bot/range.h"
#include "stages/stage.h"

namespace stages {

/// The bot's plays of one layout, on consecutive seeds.
class Trial {
public:
    /// The seeds that set allowances, and those that measure them afterwards, never meet.
    static constexpr uint64_t kFirstCalibrationSeed = 1;
    static constexpr uint64_t kFirstPlaytestSeed = 1'000'001;

    Trial(Range& range, Layout layout, uint64_t firstSeed, int mostShots = kMostShots)
        : range(range), layout(std::move(layout)), firstSeed(firstSeed), mostShots(mostShots) {}

    /// Plays on until it has made this many runs.
    void PlayUpTo(int runs);
    int Runs() const { return static_cast<int>(shotsTaken.size()); }

    /// The share of its runs that this many shots would have cleared.
    double ClearRate(int allowance) const;

    /// Over the runs that cleared; 0 when none did.
    double MeanStars(int allowance) const;

    /// The allowance, within the limits, whose clear rate is nearest to `rate`; the smallest of equals.
    int AllowanceFor(double rate) const;

    /// A seed that earned three stars under this allowance; 0 when none has.
    uint64_t ThreeStarSeed(int allowance) const;

private:
    static constexpr int kNever = 1000;

    Range& range;
    Layout layout;
    uint64_t firstSeed;
    int mostShots;
    std::vector<int> shotsTaken;
};

}  // namespace stages

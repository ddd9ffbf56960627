/*
 * Plays a layout once for each seed and keeps the shots each run took, so that any allowance can
 * be judged later without playing again. PlayUpTo comes first, as the rates divide by the number
 * of runs.
 */
#include "stages/trial.h"

#include <algorithm>
#include <cmath>

#include "play/stage/stage_mode_manager.h"

namespace stages {

// Resumes where it stopped: with a first seed of 1 and 30 runs made, the next seed is 31. A run
// that never clears is stored as 1000, above any allowance up to kMostShots.
void Trial::PlayUpTo(int runs) {
    while (Runs() < runs)
        shotsTaken.push_back(range.Play(layout, firstSeed + shotsTaken.size(), mostShots).value_or(kNever));
}

double Trial::ClearRate(int allowance) const {
    return static_cast<double>(
               std::ranges::count_if(shotsTaken, [=](int shots) { return shots <= allowance; })) /
           Runs();
}

double Trial::MeanStars(int allowance) const {
    int stars = 0;
    for (const int shots : shotsTaken)
        stars += shots <= allowance ? StageModeManager::StarsFor(allowance - shots) : 0;
    // The divisor is the count of cleared runs: 9 stars over 10 runs at a rate of 0.4 give 2.25.
    return stars == 0 ? 0 : stars / (ClearRate(allowance) * Runs());
}

int Trial::AllowanceFor(double rate) const {
    int best = kFewestShots;
    for (int allowance = kFewestShots; allowance <= kMostShots; ++allowance) {
        if (std::abs(ClearRate(allowance) - rate) < std::abs(ClearRate(best) - rate))
            best = allowance;
    }
    return best;
}

// A run's index leads back to its seed.
uint64_t Trial::ThreeStarSeed(int allowance) const {
    const auto run = std::ranges::find_if(
        shotsTaken, [=](int shots) { return allowance - shots >= StageModeManager::STAR_3_NUM; });
    return run == shotsTaken.end() ? 0 : firstSeed + static_cast<uint64_t>(run - shotsTaken.begin());
}

}  // namespace stages

#include "stages/calibration.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "play/stage/stage_mode_manager.h"
#include "stages/composer/composer.h"
#include "stages/trial.h"
#include "stages/workers.h"

namespace stages {
namespace {

constexpr int kOpeningStages = 10;

// A few runs show whether a layout is worth many.
constexpr int kScreeningRuns = 10;
constexpr int kMeasuringRuns = 160;
constexpr int kHandMadeRuns = 400;

constexpr double kRateTolerance = 0.04;
constexpr int kMostAttempts = 200;

/// About how many shots a stage should allow. It grows with the player's patience.
int WantedLength(Course course, int number) {
    if (course == Course::Difficult)
        return 23 + number / 16;
    return IntroducesKind(course, number) ? 19 : 20 + std::min(number, 600) / 100;
}

void FitHandMade(Range& range, Stage& stage) {
    Trial trial(range, stage.layout, Trial::kFirstCalibrationSeed);
    trial.PlayUpTo(kHandMadeRuns);
    stage.shots = trial.AllowanceFor(TargetRate(stage.course, stage.number));

    // The opening stages are generous enough that most plays earn three stars.
    const double threeStarRate = stage.number <= kOpeningStages ? 0.7 : 0.01;
    while (stage.shots < kMostShots &&
           trial.ClearRate(stage.shots - StageModeManager::STAR_3_NUM) < threeStarRate)
        ++stage.shots;
    stage.threeStarSeed = trial.ThreeStarSeed(stage.shots);
}

/// Tries layouts, heavier after one that was too short and lighter after one that was too long.
void FitComposed(Range& range, Stage& stage, uint64_t seed, int firstAttempt) {
    const double rate = TargetRate(stage.course, stage.number);
    const int length = WantedLength(stage.course, stage.number);
    float heft = std::min(1.15f - static_cast<float>(rate), 0.7f);

    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        stage.layout = Compose({stage.course, stage.number, seed, firstAttempt + attempt, heft});
        Trial trial(range, stage.layout, Trial::kFirstCalibrationSeed);
        const int leeway = 5 + attempt / 2;
        const auto fits = [&](int runs, double tolerance) {
            trial.PlayUpTo(runs);
            stage.shots = trial.AllowanceFor(rate);
            // A stage should be lost by running out of shots, not by traps that no allowance would help with.
            const bool isFair = trial.ClearRate(kMostShots) >= std::min(0.9, rate + 0.25) - tolerance;
            return isFair && std::abs(stage.shots - length) <= leeway &&
                   std::abs(trial.ClearRate(stage.shots) - rate) <= tolerance;
        };
        if (fits(kScreeningRuns, 0.15) && fits(kMeasuringRuns, kRateTolerance)) {
            stage.threeStarSeed = trial.ThreeStarSeed(stage.shots);
            if (stage.threeStarSeed != 0)
                return;
        }
        heft = std::clamp(heft + (trial.ClearRate(length) > rate ? 0.08f : -0.12f), 0.0f, 1.0f);
    }
    throw std::runtime_error("no layout fits stage " + stage.Name());
}

/// Fits the stages at the given places, side by side.
void Fit(std::vector<Stage>& stages, const std::vector<size_t>& places, size_t handMade, uint64_t seed,
         int round) {
    const std::vector<std::string> answers =
        RunOnAllCores("Generating", places.size(), [&](Range& range, size_t job) {
            Stage stage = stages[places[job]];
            if (places[job] < handMade)
                FitHandMade(range, stage);
            else
                FitComposed(range, stage, seed, round * kMostAttempts);
            return fmt::format("{} {} {}", stage.shots, stage.threeStarSeed, stage.layout);
        });
    for (size_t job = 0; job < places.size(); ++job) {
        Stage& stage = stages[places[job]];
        std::istringstream(answers[job]) >> stage.shots >> stage.threeStarSeed >> stage.layout;
    }
}

/// The composed stages that have the layout of an earlier one.
std::vector<size_t> Repeats(const std::vector<Stage>& stages, size_t handMade) {
    std::set<Layout> seen;
    std::vector<size_t> places;
    for (size_t place = 0; place < stages.size(); ++place) {
        if (!seen.insert(stages[place].layout).second && place >= handMade)
            places.push_back(place);
    }
    return places;
}

}  // namespace

double TargetRate(Course course, int number) {
    // Every fifth stage is a hard one, every tenth a harder, and the one after either is easy.
    constexpr std::array kWave{-0.17, 0.10, 0.05, 0.02, -0.01, -0.10, 0.09, 0.04, 0.01, -0.03};
    const double wave = kWave.at(static_cast<size_t>(number) % kWave.size());
    if (course == Course::Difficult)
        return 0.33 - 0.04 * number / kDifficultStages + wave / 5;
    if (number <= kOpeningStages)
        return 0.98;

    const double progress =
        static_cast<double>(number - kOpeningStages - 1) / (kNormalStages - kOpeningStages - 1);
    const double rate = std::min(0.85 - 0.35 * std::pow(progress, 0.7) + wave, 0.93);
    return IntroducesKind(course, number) ? std::max(rate, 0.88) : rate;
}

std::vector<Stage> Generate(const std::vector<Layout>& handMade, uint64_t seed) {
    std::vector<Stage> stages;
    std::vector<size_t> places;
    for (size_t place = 0; place < kNormalStages + kDifficultStages; ++place) {
        const int number = static_cast<int>(place) + 1;
        stages.push_back(number <= kNormalStages ? Stage{Course::Normal, number}
                                                 : Stage{Course::Difficult, number - kNormalStages});
        if (place < handMade.size())
            stages.back().layout = handMade[place];
        places.push_back(place);
    }
    for (int round = 0; !places.empty(); ++round, places = Repeats(stages, handMade.size()))
        Fit(stages, places, handMade.size(), seed, round);
    return stages;
}

}  // namespace stages

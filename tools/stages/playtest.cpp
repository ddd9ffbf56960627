/*
 * Measures how often and how well the bot clears each stage, and charts the result. Playtest
 * spreads the stages over the cores, one trial each, and gathers the answers in the order of the
 * stages. Plot turns those measures into SVG, on the scale that Y and the constants beside it set.
 */
#include "stages/playtest.h"

#include <fmt/core.h>

#include <sstream>

#include "stages/trial.h"
#include "stages/workers.h"

namespace stages {
namespace {

constexpr double kLeft = 50;
constexpr double kBottom = 320;
constexpr double kHeight = 300;

double Y(double rate) {
    // SVG counts downwards, so a rate of 0 lies at 320, 0.5 at 170 and 1 at 20.
    return kBottom - rate * kHeight;
}

std::string Axes() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 20) {
        svg +=
            fmt::format(
                R"(<path d="M{0} {1}h1000" stroke="#ddd"/><text x="{2}" y="{3}" text-anchor="end">{4}%</text>)",
                kLeft, Y(percent / 100.0), kLeft - 6, Y(percent / 100.0) + 4, percent) +
            '\n';
    }
    // One unit of width stands for one stage, so stage 100 is labelled at x = 150.
    for (int number = 100; number <= 900; number += 100)
        svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)", kLeft + number,
                           kBottom + 18, number) +
               '\n';
    return svg;
}

}  // namespace

bool Measure::IsInBand() const {
    if (stage.course == Course::Difficult)
        return clearRate >= 0.15 && clearRate <= 0.45;
    // Normal stages have a floor but no ceiling: 90% for the first ten, 20% after that.
    return clearRate >= (stage.number <= 10 ? 0.9 : 0.2);
}

std::vector<Measure> Playtest(const std::vector<Stage>& stages, int runs) {
    const std::vector<std::string> answers =
        RunOnAllCores("Playing", stages.size(), [&](Range& range, size_t index) {
            const Stage& stage = stages[index];
            Trial trial(range, stage.layout, Trial::kFirstPlaytestSeed, stage.shots);
            trial.PlayUpTo(runs);
            // The two numbers travel as text, parted by a space, and are read back in the same
            // order below.
            return fmt::format("{} {}", trial.ClearRate(stage.shots), trial.MeanStars(stage.shots));
        });

    std::vector<Measure> measures;
    for (size_t index = 0; index < stages.size(); ++index) {
        Measure& measure = measures.emplace_back(Measure{stages[index]});
        std::istringstream(answers[index]) >> measure.clearRate >> measure.meanStars;
    }
    return measures;
}

std::string Plot(const std::vector<Measure>& measures) {
    constexpr int kMeanOver = 10;
    std::string dots;
    std::string trend;
    double sum = 0;
    for (int counted = 0; const Measure& measure : measures) {
        if (measure.stage.course != Course::Normal)
            continue;
        const double x = kLeft + measure.stage.number;
        // A line of no length with round caps shows as a dot as wide as the stroke.
        dots += fmt::format("M{} {:.0f}h0", x, Y(measure.clearRate));
        sum += measure.clearRate;
        // Each full ten gives one point, set 5 to the left of its last stage: stages 1 to 10 give
        // x = 55. The exchange empties the sum for the next ten, and a remainder below ten gets no
        // point.
        if (++counted % kMeanOver == 0)
            trend += fmt::format("{},{:.0f} ", x - kMeanOver / 2.0, Y(std::exchange(sum, 0) / kMeanOver));
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1070 350" font-family="sans-serif" font-size="13">
<rect width="1070" height="350" fill="white"/>
{}<path d="{}" stroke="#9a72e8" stroke-width="3.5" stroke-linecap="round"/>
<polyline points="{}" fill="none" stroke="#dd8a17" stroke-width="2.5"/>
</svg>
)",
        Axes(), dots, trend);
}

}  // namespace stages

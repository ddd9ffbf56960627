#include "stages/bot/bot.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stages/bot/judge.h"

namespace stages {
namespace {

// Angles are degrees from straight up. People seldom aim flatter than this, or look closer.
constexpr int kSightLines = 26;  // On each side.
constexpr float kSightStep = 2.5f;
constexpr float kWobble = 1.2f;      // The standard deviation.
constexpr float kBankWobble = 2.6f;  // The guide's dots end at the wall, and the rest is guesswork.

constexpr int kSecondBestPercent = 25;
constexpr float kWorstWorthTried = -100;  // Nobody picks a shot that plainly loses.
constexpr float kSwapReluctance = 0.5f;
constexpr float kNarrowGapShare = 0.8f;

/// A range of angles that all bring the shot to one place.
struct Opening {
    BubbleManager::Arrival arrival;
    float from;
    float to;
};

struct Choice {
    float worth;
    bool swaps;
    float angle;
    Cell cell;
};

engine::Vec2 Heading(float angle) {
    return {std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
}

std::vector<Opening> LookAround(const BubbleManager& field) {
    std::vector<Opening> openings;
    for (int line = -kSightLines; line <= kSightLines; ++line) {
        const float angle = static_cast<float>(line) * kSightStep;
        const BubbleManager::Arrival arrival = field.Foresee(Heading(angle));
        if (!openings.empty() && openings.back().arrival == arrival)
            openings.back().to = angle;
        else
            openings.push_back({arrival, angle, angle});
    }
    return openings;
}

/// Best first.
std::vector<Choice> Weigh(const BubbleManager& field) {
    const Judge judge(field);
    const Kind shot = field.nextBubble->bubbleColor;
    const Kind stock = field.nextNextBubble->bubbleColor;

    std::vector<Choice> choices;
    for (const auto& [arrival, from, to] : LookAround(field)) {
        const Cell cell = field.LandingCell(arrival.touched, arrival.isSameLine, arrival.isRight);
        const float angle = (from + to) / 2;
        for (const bool swaps : {false, true}) {
            if (swaps && stock == shot)
                continue;
            float worth = judge.Worth(arrival, swaps ? stock : shot) - (swaps ? kSwapReluctance : 0);
            if (from == to && worth > 0)
                worth *= kNarrowGapShare;
            choices.push_back({worth - std::abs(angle) / 100, swaps, angle, cell});
        }
    }
    std::ranges::stable_sort(choices, std::greater(), &Choice::worth);
    return choices;
}

}  // namespace

Bot::Move Bot::Choose(const BubbleManager& field) {
    const std::vector<Choice> choices = Weigh(field);
    Choice chosen = choices.front();
    if (random.Range(0, 100) < kSecondBestPercent) {
        const auto second =
            std::ranges::find_if(choices, [&](const Choice& other) { return other.cell != chosen.cell; });
        if (second != choices.end() && second->worth > kWorstWorthTried)
            chosen = *second;
    }

    const engine::Vec2 heading = Heading(chosen.angle);
    const float rise = field.PositionOf(chosen.cell).y - field.nextBubblePos.y;
    const bool banks = std::abs(heading.x) / heading.y * rise > field.WallLine();
    return {chosen.swaps, Heading(chosen.angle + Wobble() * (banks ? kBankWobble : kWobble))};
}

// Three even draws add up to something like a bell curve with a deviation of 1.
float Bot::Wobble() {
    float sum = 0;
    for (int draw = 0; draw < 3; ++draw)
        sum += random.Range(-1.0f, 1.0f);
    return sum;
}

}  // namespace stages

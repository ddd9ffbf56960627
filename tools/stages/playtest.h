#pragma once

#include <string>
#include <vector>

#include "stages/stage.h"

namespace stages {

/// How the bot fared on one stage.
struct Measure {
    Stage stage;
    double clearRate = 0;
    double meanStars = 0;

    /// Whether the clear rate is one that a stage in its place may have.
    bool IsInBand() const;
};

/// Plays every stage under its own allowance, on seeds that had no part in setting it.
std::vector<Measure> Playtest(const std::vector<Stage>& stages, int runs);

/// An SVG chart of the Normal stages' clear rates.
std::string Plot(const std::vector<Measure>& measures);

}  // namespace stages

#pragma once

#include <cstdint>
#include <vector>

#include "stages/stage.h"

namespace stages {

/// The share of its plays that the bot is meant to clear: the game's difficulty curve.
double TargetRate(Course course, int number);

/// Every stage, with a measured allowance and a three-star seed. The hand-made layouts come first; the rest
/// are composed again and again until the bot's clear rate fits. The same input gives the same stages.
std::vector<Stage> Generate(const std::vector<Layout>& handMade, uint64_t seed);

}  // namespace stages

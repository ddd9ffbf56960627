#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "stages/layout.h"

namespace stages {

inline constexpr int kNormalStages = 999;
inline constexpr int kDifficultStages = 100;
inline constexpr int kFewestShots = 12;
inline constexpr int kMostShots = 60;

struct Stage {
    Course course = Course::Normal;
    int number = 0;
    int shots = 0;
    Layout layout;
    uint64_t threeStarSeed = 0;  ///< The bot earns three stars on it; 0 when none is known.

    /// "12" for a Normal stage, "D12" for a Difficult one.
    std::string Name() const;
};

/// The stages and their seeds in a folder laid out as `assets/`, Normal first. Throws when they cannot be
/// read.
std::vector<Stage> LoadStages(const std::filesystem::path& assets);
void SaveStages(const std::filesystem::path& assets, const std::vector<Stage>& stages);

/// The stages that a text such as "7", "1-100" or "D1-50" names; all of them for an empty one.
std::vector<Stage> Select(const std::vector<Stage>& stages, std::string_view range);

/// Everything that is wrong with the stages, a line each, naming the stage.
std::vector<std::string> FaultsOf(const std::vector<Stage>& stages);

}  // namespace stages

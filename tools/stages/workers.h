#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stages/bot/range.h"

namespace stages {

/// Runs `job` for every index below `count` on all cores, shows the progress, and gives the answers in order.
/// The engine is one to a process, so the workers are processes; call it while no engine runs in this one.
std::vector<std::string> RunOnAllCores(std::string_view title, size_t count,
                                       const std::function<std::string(Range&, size_t index)>& job);

}  // namespace stages

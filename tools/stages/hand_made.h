#pragma once

#include <string_view>
#include <vector>

#include "stages/layout.h"

namespace stages {

/// The stages of a text in the form of assets/stages/hand_made.txt, from stage 1 on. Throws, naming the line,
/// when the text breaks that form or a stage is unfit to ship.
std::vector<Layout> ReadHandMade(std::string_view text);

}  // namespace stages

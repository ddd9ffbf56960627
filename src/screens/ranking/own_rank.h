#pragma once

#include <string>

/// The line that tells the player's own rank, with a colour code. A rank of 0 or below is out of range.
std::string OwnRankText(int rank);

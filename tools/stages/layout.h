#pragma once

#include <string>
#include <vector>

#include "play/field/hex_grid.h"

/// The making, checking and measuring of stages.
namespace stages {

inline constexpr int kColumns = 11;
inline constexpr int kRows = 13;
inline constexpr int kUsableRows = kRows - 3;

enum class Course { Normal, Difficult };

/// A layout character for each cell of `Grid()`, in its order.
using Layout = std::string;

const HexGrid& Grid();

/// What makes a layout unfit to ship, each with its cell: a wrong length, an unknown character, a bubble in
/// the last three rows or one that hangs from nothing, or no collectible.
std::vector<std::string> FaultsOf(const Layout& layout);

}  // namespace stages

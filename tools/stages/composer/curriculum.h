#pragma once

#include <optional>
#include <string>

#include "stages/layout.h"

namespace stages {

/// The layout character that this composed stage is the first to show.
std::optional<char> NewcomerOn(Course course, int number);

/// The specials of a stage: a newcomer alone, or up to three that the player has met.
std::string ThemeOf(Course course, int number);

int ColorCountOf(Course course, int number);

}  // namespace stages

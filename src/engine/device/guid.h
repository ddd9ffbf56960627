#pragma once

#include <string>

namespace engine {

/// A random GUID in its standard text form. It owes nothing to the game's seed, nor to the machine.
std::string NewGuid();

}  // namespace engine

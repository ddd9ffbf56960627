#pragma once

#include <cstddef>

namespace engine {

/// What the program has allocated and not yet freed.
size_t UsedHeapBytes();

/// All the memory that the machine has.
size_t SystemMemoryBytes();

}  // namespace engine

#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has asked `operator new` for memory.
int64_t AllocationCount();

}  // namespace bench

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/runtime.h"

namespace bench {

/// How often this thread has asked `operator new` for memory.
int64_t AllocationCount();

/// Each iteration is a step of `runtime`; the counter "allocations" is how often all of them allocated.
void TimeSteps(benchmark::State& state, engine::Runtime& runtime);

}  // namespace bench

/*
 * Replaces the program's global `operator new` and `operator delete` to count requests for memory
 * per thread, and reports how many a benchmark's steps made.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

int64_t bench::AllocationCount() {
    return allocations;
}

void bench::TimeSteps(benchmark::State& state, engine::Runtime& runtime) {
    const int64_t before = AllocationCount();
    for ([[maybe_unused]] auto _ : state)
        runtime.Step();
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}

void* operator new(size_t size) {
    ++allocations;
    // `malloc` here and `free` in both deletes must stay a pair.
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

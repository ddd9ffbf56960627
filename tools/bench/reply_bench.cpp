#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocations.h"
#include "framework/net/json_reader.h"

namespace bench {
namespace {

struct AnyReply {
    void Read(JsonReader& /*json*/) {}
};

/// The largest reply that a server may send, made of nothing but brackets: it must be refused at once.
void ReadAnAbyssOfBrackets(benchmark::State& state) {
    constexpr size_t kLargestReply = 16 << 20;
    const std::string abyss = "{\"a\":" + std::string(kLargestReply - 6, '[') + "}";
    int64_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int64_t before = AllocationCount();
        benchmark::DoNotOptimize(JsonReader::Parse<AnyReply>(abyss));
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReadAnAbyssOfBrackets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

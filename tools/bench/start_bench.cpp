#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/child.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The first start makes the save and the caches; the starts that are measured are a returning player's.
void StartOnce(const std::string& role, const TempFolder& folder) {
    Child program(Role(role, folder.Path()), kReportDescriptor);
    if (program.ReadLine() != "frame")
        throw std::runtime_error("the " + role + " role presented no frame: " + program.Ending());
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Each iteration starts the program afresh, and times it from its start to the first presented frame that
/// shows the whole picture. The counter is the time to the first frame of it, under its fade.
void FirstFrame(benchmark::State& state, const std::string& role) try {
    const TempFolder folder;
    StartOnce(role, folder);
    double covered = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Clock::time_point start = Clock::now();
        Child program(Role(role, folder.Path()), kReportDescriptor);
        const bool seen = program.ReadLine() == "frame";
        covered += SecondsSince(start);
        if (!seen || program.ReadLine() != "whole")
            return state.SkipWithError(
                ("the " + role + " role presented no frame: " + program.Ending()).c_str());
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["first frame ms"] = covered * 1000 / static_cast<double>(state.iterations());
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK_CAPTURE(FirstFrame, Title, std::string("title"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstFrame, Bare, std::string("bare"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

/// What the process holds two seconds after its first whole frame.
void Resident(benchmark::State& state, const std::string& role) try {
    const TempFolder folder;
    StartOnce(role, folder);
    for ([[maybe_unused]] auto _ : state) {
        Child program(Role(role, folder.Path()), kReportDescriptor);
        const bool seen = program.ReadLine() == "frame" && program.ReadLine() == "whole";
        const std::string resident = program.ReadLine();
        if (!seen || !resident.starts_with("resident "))
            return state.SkipWithError(
                ("the " + role + " role reported no memory: " + program.Ending()).c_str());
        state.counters["MiB"] = std::stod(resident.substr(resident.find(' ')));
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK_CAPTURE(Resident, Title, std::string("title"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Resident, Stage, std::string("stage"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Resident, Bare, std::string("bare"))->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench

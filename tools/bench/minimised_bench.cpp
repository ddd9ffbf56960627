#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/child.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kOpening = 3s;  ///< Long enough for the game to reach its title.
constexpr auto kSpan = 5s;

/// The milliseconds of processor time that it takes in each second, measured over `kSpan`.
double ProcessorShare(const Child& program) {
    const std::chrono::milliseconds before = program.ProcessorTime();
    std::this_thread::sleep_for(kSpan);
    return static_cast<double>((program.ProcessorTime() - before).count()) /
           std::chrono::duration<double>(kSpan).count();
}

/// The output of a tool on the display, such as `xdotool`: its first line.
std::string Ask(const std::vector<std::string>& command) {
    return Child(command, 1).ReadLine();
}

/// The program's window on the display, shown and then minimised: what it takes while the player is away.
void Minimised(benchmark::State& state, const std::string& program) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("this needs a display: run the bench under `xvfb-run -a`");
    const TempFolder folder;
    const std::vector<std::string> command =
        program == "plinkett"
            ? std::vector<std::string>{(ThisProgram().parent_path() / program).string(), "--data-dir",
                                       folder.Path().string(), "--config", "/dev/null"}
            : Role(program, folder.Path());
    for ([[maybe_unused]] auto _ : state) {
        Child program(command, kReportDescriptor);
        const std::string window =
            Ask({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(program.Pid())});
        if (window.empty())
            return state.SkipWithError("the program showed no window, or xdotool is missing");
        std::this_thread::sleep_for(kOpening);
        state.counters["ms/s shown"] = ProcessorShare(program);
        // As a window manager does when it minimises a window; SDL reports it as minimised.
        Ask({"xdotool", "windowunmap", "--sync", window});
        std::this_thread::sleep_for(1s);
        state.counters["ms/s minimised"] = ProcessorShare(program);
    }
}

BENCHMARK_CAPTURE(Minimised, Game, std::string("plinkett"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Minimised, Bare, std::string("bare-window"))->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench

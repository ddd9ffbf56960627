#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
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

/// The output of a tool on the display, such as `xdotool`: its first line. Throws when the tool fails.
std::string Ask(const std::vector<std::string>& command) {
    Child tool(command, STDOUT_FILENO);
    std::string line = tool.ReadLine();
    // One that waits for a window that never shows runs on, and the program's own words tell why.
    if (const std::optional<int> status = tool.Status(1s); status && *status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), tool.Ending()));
    return line;
}

/// The program's window on the display, shown and then minimised: what it takes while the player is away.
void Minimised(benchmark::State& state, const std::string& program) try {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError(
            "this needs a display: run the bench under `xvfb-run -a`, or leave it out with "
            "--benchmark_filter=-Minimised");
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
            return state.SkipWithError(("the program showed no window: " + program.Ending()).c_str());
        std::this_thread::sleep_for(kOpening);
        state.counters["ms/s shown"] = ProcessorShare(program);
        // As a window manager does when it minimises a window; SDL reports it as minimised.
        Ask({"xdotool", "windowunmap", "--sync", window});
        std::this_thread::sleep_for(1s);
        state.counters["ms/s minimised"] = ProcessorShare(program);
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK_CAPTURE(Minimised, Game, std::string("plinkett"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Minimised, Bare, std::string("bare-window"))->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench

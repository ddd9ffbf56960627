#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/roles.h"

namespace {

/// The console's report, which also keeps the error of each bench that could not measure, for the run fails
/// if any did.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                errors.try_emplace(run.benchmark_name(), run.error_message);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, std::string> errors;  ///< By the bench's name.
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--role") {
        try {
            return bench::RunRole(argv[2], argv[3]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "plinkett-bench --role {}: {}\n", argv[2], error.what());
            return EXIT_FAILURE;
        }
    }
    // The report is the console's, which notes the errors; a file takes the other formats.
    for (const std::string_view option : std::span(argv, static_cast<size_t>(argc))) {
        if (option.starts_with("--benchmark_format=") && option != "--benchmark_format=console") {
            fmt::print(stderr,
                       "plinkett-bench: {} is not shown; write it to a file with --benchmark_out=FILE "
                       "--benchmark_out_format=FORMAT\n",
                       option);
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, error] : reporter.errors)
        fmt::print(stderr, "plinkett-bench: {} could not measure: {}\n", name, error);
    return reporter.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

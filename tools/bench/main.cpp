#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/roles.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--role")
        return bench::RunRole(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

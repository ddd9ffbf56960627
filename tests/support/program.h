#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One of the game's programs, as the build puts it beside the tests.
std::filesystem::path ProgramPath(std::string_view name);

/// The descriptors that a program started by `StartProgram` gets as its standard input, output and error.
struct Streams {
    int in;
    int out;
    int err;
};

/// Starts the program that the first argument names in a process of its own, and tells its id. The streams
/// stay open here too. `inChild` runs in the new process just before the program, where only calls to the
/// system are safe: a limit, a signal, a power given up. An environment replaces the test's.
pid_t StartProgram(const std::vector<std::string>& arguments, Streams streams,
                   const std::function<void()>& inChild = {},
                   const std::optional<std::vector<std::string>>& environment = std::nullopt);

}  // namespace support

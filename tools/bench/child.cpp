/*
 * Runs a second process and watches it. A `Child` holds two descriptors: `report`, the pipe from
 * which `ReadLine` takes lines, and `said`, a memory file that collects standard error for
 * `Ending`. `Status` notes the child's end and keeps it in `status`, on which the destructor and
 * `Ending` rely. The functions after it supply a scratch path, the command line for running this
 * program again, and its memory use.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/device/guid.h"

namespace bench {

Child::Child(const std::vector<std::string>& arguments, int reportDescriptor) {
    int ends[2];
    // With close-on-exec set, the child keeps only the copies that `adddup2` makes, since a copy
    // does not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for a child");
    report = ends[0];
    said = memfd_create("said", MFD_CLOEXEC);
    if (said < 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error("no file for what a child says");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error first, in case the report takes the number that the memory file has here.
    posix_spawn_file_actions_adddup2(&actions, said, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], reportDescriptor);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child must hold the only writing end. With this one open, `ReadLine` would not see the
    // pipe end when the child dies, and would wait out its patience.
    close(ends[1]);
    if (failure != 0) {
        // A constructor that throws runs no destructor, so the descriptors are closed by hand.
        close(report);
        close(said);
        throw std::runtime_error(
            fmt::format("cannot start {} ({})", arguments.front(), std::strerror(failure)));
    }
}

Child::~Child() {
    // A child already collected must not be signalled, as its number may belong to another process
    // by now. The `waitpid` after the kill leaves no zombie.
    if (!Status()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(report);
    close(said);
}

std::string Child::ReadLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (pending.find('\n') == std::string::npos) {
        // Rounded up, since less than a millisecond would otherwise become 0 and end the wait
        // early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = report, .events = POLLIN, .revents = 0};
        char bytes[256];
        const ssize_t count = left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) == 1
                                  ? read(report, bytes, sizeof bytes)
                                  : 0;
        // Time running out, the pipe's end and a failure all give an empty string, just as an
        // empty line does.
        if (count <= 0)
            return {};
        pending.append(bytes, static_cast<size_t>(count));
    }
    const size_t end = pending.find('\n');
    std::string line = pending.substr(0, end);
    // What follows the line waits in `pending` for the next call.
    pending.erase(0, end + 1);
    return line;
}

std::optional<int> Child::Status(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int ended = 0; !status; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        // Tested before the deadline, so that a patience of 0 still looks once.
        if (waitpid(pid, &ended, WNOHANG) == pid)
            status = ended;
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return status;
}

std::string Child::Ending() {
    Status(std::chrono::seconds(5));
    const std::string how =
        !status ? "it still runs"
        : WIFSIGNALED(*status)
            ? fmt::format("it was ended by signal {} ({})", WTERMSIG(*status), strsignal(WTERMSIG(*status)))
            : fmt::format("it exited with status {}", WEXITSTATUS(*status));

    // The end of what it said, where its last words are.
    constexpr off_t kLongest = 4096;
    struct stat size {};
    fstat(said, &size);
    std::string text(kLongest, '\0');
    // `pread` leaves the file position alone, which the child shares for its writing. Of 10000
    // bytes it reads from 5904 on.
    const ssize_t count = pread(said, text.data(), text.size(), std::max(size.st_size - kLongest, off_t{0}));
    text.resize(count > 0 ? static_cast<size_t>(count) : 0);
    // One line, as a bench's error is.
    std::ranges::replace(text, '\n', ' ');
    text.erase(text.find_last_not_of(' ') + 1);
    return text.empty() ? how + ", saying nothing" : how + ", saying: " + text;
}

// The child must not have been collected by `Status` yet, since its entry under /proc goes with
// it.
std::chrono::milliseconds Child::ProcessorTime() const {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the name, which may hold spaces, begin with the third; utime and stime are the 14th
    // and 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    // Clock ticks become milliseconds: at 100 a second, 250 ticks are 2500.
    return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

// Only the path is made here, not the folder.
TempFolder::TempFolder()
    : path(std::filesystem::temp_directory_path() / ("plinkett-bench-" + engine::NewGuid())) {}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path);
}

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::vector<std::string> Role(const std::string& role, const std::filesystem::path& folder) {
    return {ThisProgram().string(), "--role", role, folder.string()};
}

double ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line counts in units of 1024 bytes, and `stod` stops before the unit's name: "51200
        // kB" makes 50.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace bench

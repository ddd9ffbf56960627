#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// A program that the bench starts and listens to. A role of the bench itself writes its lines to this
/// descriptor; another program's output is read from its standard output.
inline constexpr int kReportDescriptor = 3;

class Child {
public:
    /// Starts the program, its path first. Throws when it cannot be started.
    Child(const std::vector<std::string>& arguments, int reportDescriptor);
    Child(const Child&) = delete;
    /// Kills it, if it still runs.
    ~Child();

    /// The next line that it reports; empty once it has closed the report or the time is up.
    std::string ReadLine(std::chrono::milliseconds patience = std::chrono::seconds(30));

    /// How it ended, as `waitpid` tells it, if it has by the end of the patience.
    std::optional<int> Status(std::chrono::milliseconds patience = {});

    /// How it ended and what it said on standard error, for a bench that it failed: "it exited with status
    /// 1, saying: …". Waits a few seconds for it to end.
    std::string Ending();

    pid_t Pid() const { return pid; }

    /// The processor time of all its threads so far, from /proc/PID/stat.
    std::chrono::milliseconds ProcessorTime() const;

private:
    pid_t pid = -1;
    int report = -1;
    int said = -1;              ///< Its standard error, kept in memory.
    std::optional<int> status;  ///< Once it has ended.
    std::string pending;
};

/// A data folder of its own for the game, removed with it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// This program; the game's other programs are beside it.
std::filesystem::path ThisProgram();

/// The bench started again in a role of `RunRole`, in a data folder.
std::vector<std::string> Role(const std::string& role, const std::filesystem::path& folder);

/// What this process holds in memory now, from /proc/self/status.
double ResidentMebibytes();

}  // namespace bench

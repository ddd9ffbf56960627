#include "support/program.h"

#include <unistd.h>

#include <stdexcept>

#include "engine/device/resources.h"

namespace support {
namespace {

/// The C form of a list of texts, which lives as long as the texts do.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::filesystem::path ProgramPath(std::string_view name) {
    return engine::Resources::AssetFolder() / "../../bin" / name;
}

pid_t StartProgram(const std::vector<std::string>& arguments, Streams streams,
                   const std::function<void()>& inChild,
                   const std::optional<std::vector<std::string>>& environment) {
    // Made before the fork: after it, another thread of the test may hold the allocator's lock.
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = environment ? Pointers(*environment) : std::vector<char*>{};
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + arguments.at(0));
    if (pid == 0) {
        dup2(streams.in, STDIN_FILENO);
        dup2(streams.out, STDOUT_FILENO);
        dup2(streams.err, STDERR_FILENO);
        if (inChild)
            inChild();
        if (environment)
            execve(argv[0], argv.data(), envp.data());
        else
            execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace support

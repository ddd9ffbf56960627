#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/file.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

/// `plinkett-drive` in a process of its own, on pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        int commands[2];
        int answers[2];
        int complaints[2];
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0 ||
            pipe2(complaints, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        // Or the signal that a write past a full disk raises would end it before the game could tell.
        pid = support::StartProgram(arguments, {commands[0], answers[1], complaints[1]},
                                    [] { std::signal(SIGXFSZ, SIG_IGN); });
        close(commands[0]);
        close(answers[1]);
        close(complaints[1]);
        in = commands[1];
        out = answers[0];
        err = complaints[0];
    }

    Child(const Child&) = delete;

    ~Child() {
        for (const int end : {in, out, err}) {
            if (end >= 0)
                close(end);
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void Say(const std::string& lines) {
        if (write(in, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
            throw std::runtime_error("plinkett-drive took no more commands");
    }

    /// Waits until it has answered so many commands in all.
    void Await(size_t count) {
        while (static_cast<size_t>(std::ranges::count(answers, '\n')) < count && Read()) {
        }
    }

    /// As a disk that is all but full, from now on: no file of the process grows past a page.
    void FillTheDisk() const {
        rlimit limit{};
        prlimit(pid, RLIMIT_FSIZE, nullptr, &limit);
        limit.rlim_cur = 4096;
        if (prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) != 0)
            throw std::runtime_error("cannot fill the disk of plinkett-drive");
    }

    /// Closes its input, reads all it says, and tells how it ended.
    int End() {
        close(std::exchange(in, -1));
        while (Read()) {
        }
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return status;
    }

    std::string answers;  ///< On standard output.
    std::string said;     ///< On standard error.

private:
    /// Takes what either pipe has; false once both are closed.
    bool Read() {
        if (out < 0 && err < 0)
            return false;
        pollfd pipes[] = {{.fd = out, .events = POLLIN, .revents = 0},
                          {.fd = err, .events = POLLIN, .revents = 0}};
        poll(pipes, 2, -1);
        Take(pipes[0], out, answers);
        Take(pipes[1], err, said);
        return true;
    }

    static void Take(const pollfd& polled, int& end, std::string& text) {
        if (polled.revents == 0)
            return;
        char buffer[4096];
        if (const ssize_t got = read(end, buffer, sizeof buffer); got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else
            close(std::exchange(end, -1));
    }

    pid_t pid = 0;
    int in = -1;
    int out = -1;
    int err = -1;
};

TEST(DriverProcess, EndsAsTheGameDoesWhenASaveFails) {
    const support::TempDir folder;
    engine::ReplaceFile(folder / "settings.toml", "[device]\ncountry = \"US\"\n");
    const auto program = support::ProgramPath("plinkett-drive");

    const struct {
        const char* doing;
        std::string before;   ///< Commands that may save, while the disk has room.
        std::string failing;  ///< A command whose save fails.
    } cases[] = {
        {"switching the music off", "settle\npress Settings\n", "press SettingsDialog/Window/Music"},
        {"quitting", "settle\n", "quit"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        const std::filesystem::path data = folder / test.doing;
        Child game(
            {program.string(), "--data-dir", data.string(), "--config", (folder / "settings.toml").string()});
        game.Say(test.before);
        game.Await(static_cast<size_t>(std::ranges::count(test.before, '\n')));
        const size_t answered = game.answers.size();
        game.FillTheDisk();
        game.Say(test.failing + "\nrecord\nlook\n");
        const int status = game.End();

        const std::string after = game.answers.substr(answered);
        const size_t end = after.find('\n');
        EXPECT_EQ(after.substr(end + 1), "") << "no command is taken after it";
        const nlohmann::json answer = nlohmann::json::parse(after.substr(0, end));
        ASSERT_TRUE(answer.contains("error")) << answer;
        const std::string stop = answer["error"];
        EXPECT_THAT(stop, testing::HasSubstr((data / "save.db").string()));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        EXPECT_EQ(game.said, "plinkett-drive: " + stop + "\n");
    }
}

}  // namespace

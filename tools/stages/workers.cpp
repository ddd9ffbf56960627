/*
 * Forks a worker for each core and lets them draw job indices from a shared counter until none are
 * left, so quick jobs make room for slow ones. Answers come back through shared memory; whatever
 * else a job changes stays in its own process.
 */
#include "stages/workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

namespace stages {
namespace {

/// The memory that the workers share with the process that waits for them.
struct Board {
    // Bounds `count`: an index past it makes at() throw in the worker, which ends the whole run.
    static constexpr size_t kMostJobs = 4096;

    std::atomic<size_t> taken = 0;
    // Raised only after an answer is stored, so a job that throws leaves it short of `count`.
    std::atomic<size_t> done = 0;
    std::array<std::array<char, 512>, kMostJobs> answers{};
};

[[noreturn]] void Work(Board& board, size_t count, const std::function<std::string(Range&, size_t)>& job) {
    try {
        Range range;
        for (size_t index = board.taken++; index < count; index = board.taken++, ++board.done) {
            // Copies at most 511 characters; the zeroed last one ends the text, and longer answers
            // are cut.
            auto& answer = board.answers.at(index);
            job(range, index).copy(answer.data(), answer.size() - 1);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "\n{}\n", error.what());
        // Leaves the other workers no index to take, so they stop after their current job.
        board.taken = count;
    }
    // Skips the exit handlers and static destructors that the fork copied from the parent.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

std::vector<std::string> RunOnAllCores(std::string_view title, size_t count,
                                       const std::function<std::string(Range&, size_t)>& job) {
    void* memory = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("cannot share memory with the workers");
    const std::unique_ptr<Board, void (*)(Board*)> board(
        new (memory) Board, [](Board* shared) { munmap(shared, sizeof(Board)); });

    for (unsigned worker = 0; worker < std::max(1U, std::thread::hardware_concurrency()); ++worker) {
        if (fork() == 0)
            Work(*board, count, job);
    }
    // waitpid gives 0 while workers run and -1 once none is left, which ends the loop. Starting
    // `shown` at `count` makes the first pass print the progress.
    for (size_t shown = count; waitpid(-1, nullptr, WNOHANG) >= 0;
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        if (shown != board->done)
            fmt::print(stderr, "\r{}: {} of {}", title, shown = board->done, count);
    }
    fmt::print(stderr, "\n");
    if (board->done != count)
        throw std::runtime_error(fmt::format("only {} of {} were finished", board->done.load(), count));

    std::vector<std::string> answers;
    for (size_t index = 0; index < count; ++index)
        answers.emplace_back(board->answers.at(index).data());
    return answers;
}

}  // namespace stages

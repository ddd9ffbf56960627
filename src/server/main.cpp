#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/server.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr size_t kThreads = 8;

void ServeUntilStopped(server::Options options) {
    // Until the server is built, the signals end it, also while it waits on a named pipe for its content. Its
    // threads start with them blocked, so that afterwards they reach none but this one.
    const server::Server server(std::move(options));
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    fmt::print("listening on {}\n", server.Url());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    // A write past the limit on a file's size then fails, and is told, where the signal would end the server
    // halfway without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app("Plinkett's stand-in servers, for games on this machine to share.", "plinkett-server");
    int port = 0;
    std::string folder;
    std::string content;
    try {
        app.add_option("--port", port, "Listen here; 0, the default, picks a free port")
            ->check(CLI::Range(65535));
        app.add_option("--data-dir", folder, "Keep server.db here")->type_name("DIR")->required();
        app.add_option("--content", content, "Offer what this file lists, or \"showcase\"")
            ->type_name("FILE");
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return kUsageStatus;
    }

    // The players' ids and receipts are for the server's owner alone.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    ServeUntilStopped({.database = std::filesystem::path(folder) / "server.db",
                       .contentFile = content,
                       .port = port,
                       .keeper = server::Keeper::SharedServer,
                       .threads = kThreads});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinkett-server: {}\n", error.what());
    return EXIT_FAILURE;
}

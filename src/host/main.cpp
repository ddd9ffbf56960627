/*
 * Reads the command line, then plays the game in its window until it quits; RunProgram turns
 * exceptions into an exit status.
 */
#include <cstdlib>
#include <random>

#include "host/desktop.h"
#include "host/main_loop.h"

namespace {

int Play(const host::Options& options) {
    host::Game game(options, {.platform = {.openLink = host::Desktop::OpenLink},
                              .seed = std::random_device()(),
                              .simulatedStart = std::nullopt,
                              .sound = engine::Mixer::Output::Device});
    // Made after the game, so a bad option or data folder throws before there is a window.
    host::Window window;
    host::MainLoop(game, window).Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    host::Options options;
    return host::RunProgram(
        "plinkett", "A bubble-shooter puzzle game.", argc, argv,
        [&](CLI::App& app) { host::AddOptions(app, options); }, [&] { return Play(options); },
        host::Desktop::ShowFailure);
}

/*
 * Runs the driver as a console program, from options on the command line to commands on standard
 * input and answers on standard output.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"

namespace {

void DeclareOptions(CLI::App& app, drive::Options& options) {
    host::AddOptions(app, options.game);
    app.add_option("--seed", options.seed, "Seed the random numbers")->type_name("N");
    app.add_option("--stages", options.stagesFile, "Play these stages in place of the game's own")
        ->type_name("FILE");
    // Zero is refused here, as it means that no stage was chosen. The upper limit is checked when
    // the driver is built.
    app.add_option("--stage", options.stage, "Open this Normal stage with --scene Stage")
        ->check(CLI::PositiveNumber);
    app.add_option("--width", options.screenshotWidth, "Make screenshots this many pixels wide")
        ->check(CLI::Range(60, 2160));
}

int Drive(const drive::Options& options) {
    drive::Driver driver(options);
    // Goes on to the end of the input even after a quit, so each line read still gets its answer.
    for (std::string line; std::getline(std::cin, line);)
        drive::Execute(driver, line, std::cout);
    driver.Quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    return host::RunProgram(
        "plinkett-drive", "Plays Plinkett without a window: a command a line in, a line of JSON out.", argc,
        argv, [&](CLI::App& app) { DeclareOptions(app, options); }, [&] { return Drive(options); });
}

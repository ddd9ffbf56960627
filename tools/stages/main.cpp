/*
 * Command line tool that generates, checks, measures and draws stages. Declare ties the options
 * and subcommands to one Arguments object, and the callback of the chosen subcommand stores a
 * function there. That function runs later, with the same object, and its result is the exit code.
 * Commands share nothing else but the files under the assets folder.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/storage/file.h"
#include "host/options.h"
#include "stages/calibration.h"
#include "stages/hand_made.h"
#include "stages/playtest.h"
#include "stages/sheet.h"
#include "stages/trial.h"
#include "stages/workers.h"

namespace stages {
namespace {

struct Arguments {
    // Null until a subcommand's callback has set it.
    int (*command)(const Arguments&) = nullptr;
    std::string assets = "assets";
    std::string range;
    // What `trial` reads, but what `sheet` and `playtest --plot` write.
    std::string file;
    uint64_t seed = 1;
    int runs = 30;
};

int Check(const Arguments& arguments) {
    const std::vector<Stage> stages = LoadStages(arguments.assets);
    const std::vector<std::string> faults = FaultsOf(stages);
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    fmt::print("{} stages, {} faults\n", stages.size(), faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int GenerateAll(const Arguments& arguments) {
    const std::string handMade = engine::ReadFile(arguments.assets + "/stages/hand_made.txt");
    // The hand-made text is read and checked before anything is saved, so a mistake in it leaves
    // the saved stages as they were.
    SaveStages(arguments.assets, Generate(ReadHandMade(handMade), arguments.seed));
    // Loads the stages again from the folder, so the check covers what was written. Faults make
    // the command fail, but the new files stay.
    return Check(arguments);
}

int PrintPlaytest(const Arguments& arguments) {
    const std::vector<Measure> measures =
        Playtest(Select(LoadStages(arguments.assets), arguments.range), arguments.runs);
    fmt::print("stage shots cleared aim stars\n");
    for (const Measure& measure : measures) {
        const Stage& stage = measure.stage;
        // A stage outside its band is only marked. It does not change the exit code.
        fmt::print("{:>5} {:5} {:6.0f}% {:2.0f}% {:5.1f}{}\n", stage.Name(), stage.shots,
                   measure.clearRate * 100, TargetRate(stage.course, stage.number) * 100, measure.meanStars,
                   measure.IsInBand() ? "" : "  outside its band");
    }
    if (!arguments.file.empty())
        engine::ReplaceFile(arguments.file, Plot(measures));
    return EXIT_SUCCESS;
}

int PrintTrial(const Arguments& arguments) {
    const std::vector<Layout> layouts = ReadHandMade(engine::ReadGivenFile(arguments.file));
    // Each job returns its finished line, and nothing is printed until all have been played, so
    // the table stays in the order of the stages.
    const auto lines = RunOnAllCores("Playing", layouts.size(), [&](Range& range, size_t index) {
        Trial trial(range, layouts[index], Trial::kFirstCalibrationSeed);
        // The plays are made once, and the nine rates below are all taken from them, so the
        // columns of a line can be compared directly.
        trial.PlayUpTo(arguments.runs);
        std::string line = fmt::format("{:5}", index + 1);
        // Must match the header printed below, in which each number is also six characters wide.
        for (const int allowance : {3, 6, 10, 15, 20, 25, 30, 40, 60})
            line += fmt::format("{:5.0f}%", trial.ClearRate(allowance) * 100);
        return line;
    });
    fmt::print("stage     3     6    10    15    20    25    30    40    60 shots\n");
    for (const std::string& line : lines)
        fmt::print("{}\n", line);
    return EXIT_SUCCESS;
}

int SaveSheet(const Arguments& arguments) {
    std::vector<SheetEntry> entries;
    for (const Stage& stage : Select(LoadStages(arguments.assets), arguments.range))
        entries.push_back({fmt::format("{}  ({} shots)", stage.Name(), stage.shots), stage.layout});
    // Drawn and encoded in full before the file is replaced.
    engine::ReplaceFile(arguments.file, DrawSheet(entries).EncodePng());
    return EXIT_SUCCESS;
}

void Declare(CLI::App& app, Arguments& arguments) {
    // Exactly one subcommand is needed, or `command` would stay null. Subcommands inherit the
    // fallthrough when they are added, so it is set first. It lets `--runs` and `--assets` stand
    // after the subcommand's name too.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--assets", arguments.assets, "The game's assets folder")->capture_default_str();
    app.add_option("--runs", arguments.runs, "The bot's plays of each stage")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    const auto add = [&](const char* name, const char* help, int (*command)(const Arguments&)) {
        // `command` is a parameter and is captured by value, because the callback runs after this
        // lambda has returned. `arguments` is captured by reference and must outlive the parsing.
        return app.add_subcommand(name, help)->callback([&arguments, command] {
            arguments.command = command;
        });
    };
    constexpr const char* kRangeHelp = "Such as 7, 1-100 or D1-50";

    add("generate", "Write every stage, from the hand-made ones and a seed", GenerateAll)
        ->add_option("--seed", arguments.seed);
    add("check", "Name the stage and the cell of each fault", Check);
    add("trial", "Show how many shots the bot needs for hand-made stages", PrintTrial)
        ->add_option("file", arguments.file)
        ->required();

    CLI::App* playtest = add("playtest", "Measure clear rates and stars", PrintPlaytest);
    playtest->add_option("range", arguments.range, kRangeHelp);
    playtest->add_option("--plot", arguments.file, "Also draw them, as SVG");

    CLI::App* sheet = add("sheet", "Draw a contact sheet, as PNG", SaveSheet);
    sheet->add_option("range", arguments.range, kRangeHelp)->required();
    sheet->add_option("file", arguments.file)->required();
}

}  // namespace
}  // namespace stages

int main(int argc, char** argv) {
    // Lives here because both lambdas refer to it: the first binds the options to it, the second
    // reads what the parsing has stored.
    stages::Arguments arguments;
    return host::RunProgram(
        "plinkett-stages", "Makes, checks and measures Plinkett's stages.", argc, argv,
        [&](CLI::App& app) { stages::Declare(app, arguments); },
        [&] { return arguments.command(arguments); });
}

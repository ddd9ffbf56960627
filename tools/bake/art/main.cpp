/*
 * Runs one of four baking jobs, chosen by a subcommand with an input and an output path. The
 * options fill local variables, and the chosen command's callback then reads them by reference and
 * does the whole job while the command line is still being parsed. An exception from a job ends up
 * as one line on stderr and exit status 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <stdexcept>

#include "bake/art/atlas.h"
#include "bake/art/draw.h"
#include "bake/art/preview.h"

namespace {

namespace fs = std::filesystem;

void BakePicture(const art::SheetReader& reader, const fs::path& sheet, const fs::path& output) {
    const std::vector<art::Sprite> sprites = reader.Read(sheet);
    // One output file holds one image, so an empty sheet is refused as well as one with several
    // sprites.
    if (sprites.size() != 1)
        throw std::runtime_error(fmt::format("{} must hold exactly one sprite", sheet.string()));
    art::Draw(sprites.front()).Save(output);
}

}  // namespace

int main(int argc, char** argv) try {
    fs::path folder = "assets/art";
    fs::path input;
    fs::path output;
    fs::path cache;

    CLI::App app("Bakes Plinkett's SVG sheets into the pictures that the game loads.");
    app.add_option("--art", folder, "The folder of palette.css and defs.svg")->capture_default_str();
    app.require_subcommand(1);
    // Exactly one subcommand is accepted per run, so all of them can bind the same input and
    // output variables.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("input", input)->required()->check(CLI::ExistingPath);
        command->add_option("output", output)->required();
        return command;
    };

    addCommand("atlas", "A folder of sheets to an atlas in the output folder")
        ->callback([&] { art::BakeAtlas(art::SheetReader(folder), input, cache, output); })
        ->add_option("--cache", cache, "Where drawn sprites are kept between runs")
        ->required();
    addCommand("flags", "A folder of country flags to an atlas in the output folder")->callback([&] {
        art::BakeFlags(input, output);
    });
    addCommand("picture", "A sheet of one sprite to a PNG")->callback([&] {
        BakePicture(art::SheetReader(folder), input, output);
    });
    addCommand("preview", "A sheet to a PNG that shows it on night and on parchment")->callback([&] {
        art::DrawPreview(art::SheetReader(folder).Read(input), art::Palette(folder / "palette.css"))
            .Save(output);
    });

    // The callbacks run in here. The macro handles only CLI11's own parse errors, with their exit
    // codes; the rest reach the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinkett-bake-art: error: {}\n", error.what());
    return 1;
}

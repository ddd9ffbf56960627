/*
 * Reads stages from two files under the assets folder, a JSON table of shots and layouts and a
 * text list of seeds, and writes them back, picks some by range and checks them. The table holds
 * no numbers: a stage's place in it is its number, so SaveStages needs each course complete and in
 * order, or the next load renumbers it. Seeds are joined by Name() instead, so their order is
 * free.
 */
#include "stages/stage.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/world/stage_data_extra.h"
#include "engine/storage/file.h"

namespace stages {
namespace {

constexpr const char* kTableFile = "resources/StageDataExtra.json";
constexpr const char* kSeedFile = "stages/three_star_seeds.txt";

// The table is flat, shots then layout for each stage, so entries 4 and 5 make stage 3. A last
// entry without a partner is dropped, and shots that are no number become 0, which FaultsOf
// reports.
void Append(std::vector<Stage>& stages, Course course, const StageTable& table) {
    for (size_t entry = 0; entry + 1 < table.size(); entry += 2) {
        const auto shots = static_cast<int>(std::strtol(table[entry].c_str(), nullptr, 10));
        stages.push_back({course, static_cast<int>(entry / 2 + 1), shots, table[entry + 1]});
    }
}

/// A stage a line, so that a change to one shows as that.
std::string FormatTable(const std::vector<Stage>& stages, Course course, std::string_view countKey,
                        std::string_view key) {
    std::string rows;
    int count = 0;
    for (const Stage& stage : stages) {
        if (stage.course == course)
            rows += fmt::format("{}\n  \"{}\", {}", count++ > 0 ? "," : "", stage.shots,
                                nlohmann::json(stage.layout).dump());
    }
    // Has to follow the loop, which counts the stages while it places the commas.
    return fmt::format(" \"{}\": {},\n \"{}\": [{}\n ]", countKey, count, key, rows);
}

}  // namespace

// Also the key in the seeds file, where the prefix keeps 12 and D12 apart.
std::string Stage::Name() const {
    return (course == Course::Difficult ? "D" : "") + std::to_string(number);
}

std::vector<Stage> LoadStages(const std::filesystem::path& assets) {
    const std::optional<StageDataExtra> tables = StageDataExtra::Parse(engine::ReadFile(assets / kTableFile));
    if (!tables)
        throw std::runtime_error((assets / kTableFile).string() + " holds no stage tables");
    std::vector<Stage> stages;
    Append(stages, Course::Normal, tables->stage);
    Append(stages, Course::Difficult, tables->difficultStage);

    std::map<std::string, uint64_t> seeds;
    std::istringstream lines(engine::ReadFile(assets / kSeedFile));
    for (std::string name; lines >> name;)
        lines >> seeds[name];
    // A stage that the file leaves out gets 0 from the map, the mark for no known seed.
    for (Stage& stage : stages)
        stage.threeStarSeed = seeds[stage.Name()];
    return stages;
}

void SaveStages(const std::filesystem::path& assets, const std::vector<Stage>& stages) {
    engine::ReplaceFile(
        assets / kTableFile,
        fmt::format("{{\n{},\n{}\n}}\n", FormatTable(stages, Course::Normal, "stageCount", "stage"),
                    FormatTable(stages, Course::Difficult, "difficultStageCount", "difficultStage")));
    std::string seeds;
    for (const Stage& stage : stages)
        seeds += fmt::format("{} {}\n", stage.Name(), stage.threeStarSeed);
    engine::ReplaceFile(assets / kSeedFile, seeds);
}

std::vector<Stage> Select(const std::vector<Stage>& stages, std::string_view range) {
    if (range.empty())
        return stages;
    const Course course = range.starts_with('D') ? Course::Difficult : Course::Normal;
    std::istringstream numbers(std::string(range.substr(course == Course::Difficult ? 1 : 0)));
    int first = 0;
    numbers >> first;
    // A lone number is a range of one: "7" gives 7 to 7, "D1-50" gives 1 to 50.
    int last = first;
    // Reading "7" already meets the end, and a get() there would set the fail flag that is tested
    // below.
    if (!numbers.eof() && numbers.get() == '-')
        numbers >> last;

    std::vector<Stage> chosen = stages;
    std::erase_if(chosen, [&](const Stage& stage) {
        return stage.course != course || stage.number < first || stage.number > last;
    });
    // Turns away "7x" for the stray letter, "5-" for the missing end and "9-3" for choosing
    // nothing.
    if (numbers.fail() || !numbers.eof() || chosen.empty())
        throw std::runtime_error(fmt::format("\"{}\" names no stages; write 7, 1-100 or D1-50", range));
    return chosen;
}

std::vector<std::string> FaultsOf(const std::vector<Stage>& stages) {
    std::vector<std::string> faults;
    std::map<Layout, std::string> firstWith;
    for (const Stage& stage : stages) {
        std::vector<std::string> own = FaultsOf(stage.layout);
        if (stage.shots < kFewestShots || stage.shots > kMostShots)
            own.push_back(
                fmt::format("allows {} shots, not {} to {}", stage.shots, kFewestShots, kMostShots));
        if (stage.threeStarSeed == 0)
            own.emplace_back("has no three-star seed");
        // The map keeps the first holder of a layout, across both courses, so a third copy names
        // the same stage as the second.
        if (const auto [first, isNew] = firstWith.try_emplace(stage.layout, stage.Name()); !isNew)
            own.push_back("is the same as stage " + first->second);
        for (const std::string& fault : own)
            faults.push_back(fmt::format("stage {} {}", stage.Name(), fault));
    }
    return faults;
}

}  // namespace stages

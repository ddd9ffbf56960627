#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/child.h"
#include "core/save/save_data.h"
#include "drive/driver.h"
#include "drive/scene_tour.h"
#include "engine/device/memory.h"
#include "engine/storage/file.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kChanges = 500;

double ResidentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// `plinkett-server` in a process of its own, so that what it remembers is not counted as the game's.
class OutsideServer {
public:
    explicit OutsideServer(const fs::path& folder)
        : program({(ThisProgram().parent_path() / "plinkett-server").string(), "--data-dir", folder.string()},
                  STDOUT_FILENO) {
        const std::string line = program.ReadLine();
        if (!line.starts_with("listening on "))
            throw std::runtime_error("plinkett-server did not start: " + program.Ending());
        url = line.substr(line.find("http"));
    }

    std::string Settings() const {
        std::string text = "[servers]\n";
        for (const char* name : {"game", "purchase", "analytics", "promotion"})
            text += std::string(name) + " = \"" + url + "\"\n";
        return text;
    }

    Child program;

private:
    std::string url;
};

/// Tours every scene until 500 changes have been made, after one tour to warm up, and tells what memory
/// and how many objects the tours leave behind them. The figures, not the time, are the measure.
void ChangeScenes(benchmark::State& state) try {
    const TempFolder folder;
    fs::create_directories(folder.Path() / "server");
    // Another benchmark may have launched the game in this process.
    SaveData::initFlag = true;
    ORMAccess::objCreated = DBManagerBasic::objCreated = false;
    OutsideServer server(folder.Path() / "server");
    engine::ReplaceFile(folder.Path() / "settings.toml", server.Settings());
    drive::Driver game(
        {.game = {.dataDir = folder.Path() / "data", .configFile = folder.Path() / "settings.toml"}});
    game.Settle();
    drive::SceneTour tour(game);
    for ([[maybe_unused]] auto _ : state) {
        tour.Go(1);
        const drive::SceneTour::Census warm = drive::SceneTour::Count();
        const size_t heap = engine::UsedHeapBytes();
        const double resident = ResidentBytes();
        const int tours = (kChanges + tour.Length() - 1) / tour.Length();
        tour.Go(tours);
        const drive::SceneTour::Census end = drive::SceneTour::Count();
        if (server.program.Status())
            return state.SkipWithError(
                ("plinkett-server stopped during the tours: " + server.program.Ending()).c_str());

        constexpr double kKiB = 1024;
        state.counters["changes"] = tours * tour.Length();
        state.counters["heap_KiB"] = static_cast<double>(heap) / kKiB;
        state.counters["heap_growth_KiB"] =
            (static_cast<double>(engine::UsedHeapBytes()) - static_cast<double>(heap)) / kKiB;
        state.counters["resident_growth_KiB"] = (ResidentBytes() - resident) / kKiB;
        state.counters["objects_growth"] = end.objects - warm.objects;
        state.counters["components_growth"] = end.components - warm.components;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(ChangeScenes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

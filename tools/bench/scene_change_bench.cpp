#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/save/save_data.h"
#include "drive/driver.h"
#include "drive/scene_tour.h"
#include "engine/device/guid.h"
#include "engine/device/memory.h"
#include "engine/device/resources.h"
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
    explicit OutsideServer(const fs::path& folder) {
        int said[2];
        if (pipe(said) != 0)
            throw std::runtime_error("no pipe");
        const fs::path program = engine::Resources::AssetFolder() / "../../bin/plinkett-server";
        pid = fork();
        if (pid == 0) {
            dup2(said[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), nullptr);
            _exit(127);
        }
        close(said[1]);
        FILE* lines = fdopen(said[0], "r");
        char line[256] = {};
        const bool heard = std::fgets(line, sizeof line, lines) != nullptr;
        std::fclose(lines);
        url = std::string(line);
        url.erase(0, url.find("http"));
        url.erase(url.find_last_not_of('\n') + 1);
        if (!heard || url.empty())
            throw std::runtime_error("plinkett-server did not start");
    }

    OutsideServer(const OutsideServer&) = delete;

    ~OutsideServer() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    std::string Settings() const {
        std::string text = "[servers]\n";
        for (const char* name : {"game", "purchase", "analytics", "promotion"})
            text += std::string(name) + " = \"" + url + "\"\n";
        return text;
    }

private:
    pid_t pid = 0;
    std::string url;
};

/// Tours every scene until 500 changes have been made, after one tour to warm up, and tells what memory
/// and how many objects the tours leave behind them. The figures, not the time, are the measure.
void ChangeScenes(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("plinkett-bench-" + engine::NewGuid());
    fs::create_directories(folder / "server");
    // Another benchmark may have launched the game in this process.
    SaveData::initFlag = true;
    ORMAccess::objCreated = DBManagerBasic::objCreated = false;
    {
        const OutsideServer server(folder / "server");
        engine::ReplaceFile(folder / "settings.toml", server.Settings());
        drive::Driver game({.game = {.dataDir = folder / "data", .configFile = folder / "settings.toml"}});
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

            constexpr double kKiB = 1024;
            state.counters["changes"] = tours * tour.Length();
            state.counters["heap_KiB"] = static_cast<double>(heap) / kKiB;
            state.counters["heap_growth_KiB"] =
                (static_cast<double>(engine::UsedHeapBytes()) - static_cast<double>(heap)) / kKiB;
            state.counters["resident_growth_KiB"] = (ResidentBytes() - resident) / kKiB;
            state.counters["objects_growth"] = end.objects - warm.objects;
            state.counters["components_growth"] = end.components - warm.components;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(ChangeScenes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

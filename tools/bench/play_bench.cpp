#include <benchmark/benchmark.h>

#include "bench/bare.h"
#include "bench/child.h"
#include "bench/full_stages.h"
#include "core/save/save_data.h"
#include "drive/driver.h"
#include "host/window.h"

namespace bench {
namespace {

/// Another benchmark may have launched the game in this process.
drive::Options Launch(const TempFolder& folder, const std::string& scene = {}, int stage = 0) {
    SaveData::initFlag = true;
    ORMAccess::objCreated = DBManagerBasic::objCreated = false;
    return {.game = {.dataDir = folder.Path(), .configFile = "/dev/null", .scene = scene}, .stage = stage};
}

/// A frame of the real stage scene, while the player aims as flat as can be into a full field.
void StageFrame(benchmark::State& state) try {
    const TempFolder folder;
    ChooseFullStages();
    drive::Driver game(Launch(folder, "Stage", kFullStage));
    game.Settle();
    game.Down({200, -217});
    game.Step(engine::Time::kStepsPerSecond);
    host::Window window(kPixels.x, kPixels.y);
    state.counters["draw calls"] = window.Draw();
    Finish(window.Target());

    for ([[maybe_unused]] auto _ : state) {
        game.Step();
        window.Draw();
        Finish(window.Target());
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(StageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The whole record, written to the save file on disk in one transaction.
void WholeSave(benchmark::State& state) try {
    const TempFolder folder;
    drive::Driver game(Launch(folder));
    game.Settle();
    SaveData& save = *SaveData::instance;
    for ([[maybe_unused]] auto _ : state)
        save.Save();
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(WholeSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

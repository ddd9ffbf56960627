#include <benchmark/benchmark.h>

#include "bench/child.h"
#include "bench/full_stages.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace bench {
namespace {

constexpr int kCleared = 199;

/// Each iteration takes the scene down, builds it again and runs its first frame, in the real game.
void BuildScene(benchmark::State& state, const char* scene) try {
    const TempFolder folder;
    // Another benchmark may have launched the game in this process.
    SaveData::initFlag = true;
    ORMAccess::objCreated = DBManagerBasic::objCreated = false;
    drive::Driver game({.game = {.dataDir = folder.Path(), .configFile = "/dev/null"}});
    game.Settle();
    ChooseFullStages();
    SaveData::instance->data.stageStars.assign(kCleared, 3);
    WorldManager::SetStageNumber(kCleared);
    for ([[maybe_unused]] auto _ : state) {
        engine::Scenes::Load(scene);
        game.Step(2);
    }
    state.counters["widgets"] =
        static_cast<double>(engine::FindAll<engine::Widget>(engine::Search::All).size());
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK_CAPTURE(BuildScene, Map, "StageSelect000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildScene, Stage, "Stage")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

/*
 * Times single steps of the game with a board of blocks. `BuildBoard` makes the world and takes
 * one step itself, which keeps that first step out of the measurements. One benchmark sets off a
 * cascade in a fresh runtime each time and reports its slowest step; the other keeps one runtime
 * and times step after step with a flag raised.
 */
#include <benchmark/benchmark.h>

#include "bench/slowest_step.h"
#include "core/world/stage_data.h"
#include "scenes/blocks/board.h"
#include "scenes/stage/play_windows.h"

namespace bench {
namespace {

using engine::Touch;

BlockManager& BuildBoard(engine::Runtime& runtime) {
    BlockManager* board = nullptr;
    engine::World::Current().Build([&board] {
        engine::Object::Create("Camera").Add<engine::Camera>();
        const scenes::Node ui = scenes::Node::Screen();
        board = &scenes::AddBoard(ui, {0, 0}, scenes::AddClock(ui, {0, 300}, 400));
    });
    StageData::stageNumber = -1;
    board->CreateBlocks();
    runtime.Step();
    return *board;
}

/// Each iteration swaps two colour bombs, which bursts every block twice. Its time is that of the slowest
/// step.
void WorstStepOfAWholeBoardCascade(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        engine::Runtime runtime;
        BlockManager& board = BuildBoard(runtime);
        int mostBursts = 0;
        board.blockReleaseFuncs.push_back([&] { mostBursts = std::max(mostBursts, board.releaseTotal); });
        board.At(4, 4).SetType(BlockType::SameColorRelease);
        board.At(5, 4).SetType(BlockType::SameColorRelease);
        engine::Input::Queue(Touch{Touch::Phase::Began, {0, 0}});
        engine::Input::Queue(Touch{Touch::Phase::Moved, {scenes::kBoardPitch, 0}});

        state.SetIterationTime(SlowestStep(runtime, 15 * engine::Time::kStepsPerSecond));
        // Without this, a swap that did not take would pass for a fast result.
        if (mostBursts != std::ssize(board.blocks) || !board.IsCalm())
            return state.SkipWithError("the board did not burst and settle");
    }
}
// The count is fixed because the library would otherwise choose it from the reported time, which
// is that of a single step, and build far more boards.
BENCHMARK(WorstStepOfAWholeBoardCascade)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

void StepWithAHintSearch(benchmark::State& state) {
    engine::Runtime runtime;
    BlockManager& board = BuildBoard(runtime);
    for ([[maybe_unused]] auto _ : state) {
        // Raised anew each time, so that it does not matter how the last step left it.
        board.cantSameCheckFlag = true;
        runtime.Step();
    }
}
BENCHMARK(StepWithAHintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench

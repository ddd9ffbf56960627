#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/slowest_step.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/runtime.h"
#include "scenes/stage/field.h"

namespace bench {
namespace {

using engine::Touch;

/// Twelve full rows. A red roof holds all the rest, and a red path leads up to it from above the launcher.
BubbleManager& BuildFullField(engine::Runtime& runtime) {
    std::string layout(11, '1');
    for (int row = 1; row < 12; ++row)
        layout += "2c45b13d5e2";
    StageDataExtra::Replace(StageDataExtra{1, {"30", layout}, 0, {}});

    BubbleManager* field = nullptr;
    engine::World::Current().Build([&field] {
        SaveData::initFlag = false;
        engine::Object::Create("SaveData").Add<SaveData>();
        field = &scenes::AddField(scenes::Node::Screen());
    });
    runtime.Step();
    field->nextBubble->ChangeBubbleColor(Kind::Red);
    return *field;
}

size_t CountObjects(const engine::Object& object = engine::World::Current().Root()) {
    size_t count = 1;
    for (const auto& child : object.Children())
        count += CountObjects(*child);
    return count;
}

/// The aim is as flat as it can be, and the guide's dots follow it through the bounces.
void AimingStep(benchmark::State& state) {
    engine::Runtime runtime;
    BuildFullField(runtime).reflectFlag = true;
    engine::Input::Queue(Touch{Touch::Phase::Began, {200, -217}});
    for (int step = 0; step < engine::Time::kStepsPerSecond; ++step)
        runtime.Step();

    TimeSteps(state, runtime);
}
BENCHMARK(AimingStep)->Unit(benchmark::kMicrosecond);

/// Each iteration is a turn that drops the whole field, until the last bubble has popped on the floor. Its
/// time is that of the slowest step.
void WorstStepOfAFullDrop(benchmark::State& state) {
    constexpr int kSteps = 5 * engine::Time::kStepsPerSecond;

    for ([[maybe_unused]] auto _ : state) {
        engine::Runtime runtime;
        const BubbleManager& field = BuildFullField(runtime);
        const size_t objects = CountObjects();
        engine::Input::Queue(Touch{Touch::Phase::Began, {0, 0}});
        engine::Input::Queue(Touch{Touch::Phase::Ended, {0, 0}});

        state.SetIterationTime(SlowestStep(runtime, kSteps));
        state.counters["objects created"] += static_cast<double>(CountObjects() - objects);
        if (field.diamondNum != 0)
            return state.SkipWithError("the field did not drop");
    }
}
BENCHMARK(WorstStepOfAFullDrop)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

}  // namespace
}  // namespace bench

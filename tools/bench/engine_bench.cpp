/*
 * Times a crowd of sprites in three ways: the engine's step alone, a step with its drawing, and a
 * plain SDL drawing to compare the second with. The crowd is built into the running engine's
 * world, so the runtime has to exist before it. The engine benches do their first step or draw
 * ahead of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/bare.h"
#include "engine/runtime.h"
#include "engine/tween/widget_tween.h"
#include "host/window.h"
#include "scenes/kit/node.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr int kObjects = 1200;

/// Every object has a sprite and a per-frame hook, and every visible one moves in every step.
void BuildCrowd() {
    const scenes::Node ui = scenes::Node::Screen();
    ui.AddSprite("Background", "bg_title");
    for (int i = 0; i < kObjects; ++i) {
        engine::Object& object =
            ui.AddSprite("Bubble", "title_bubble_1", PlaceOf(i), Vec2(kSpriteSide)).object();
        const engine::Vec3 place = object.transform().Position();
        // Ping-pong keeps the tween going between the place and 4 units along y, so late
        // iterations still have movement to time.
        object.Add<engine::PositionTween>(place, place + engine::Vec3(0, 4, 0), 1.0f).style =
            engine::WidgetTween::Style::PingPong;
        // Objects from index kVisible on stay in the tree, inactive.
        object.SetActive(i < kVisible);
    }
}

void CrowdStep(benchmark::State& state) {
    engine::Runtime runtime;
    BuildCrowd();
    runtime.Step();

    TimeSteps(state, runtime);
}
BENCHMARK(CrowdStep)->Unit(benchmark::kMicrosecond);

void CrowdFrame(benchmark::State& state) {
    engine::Runtime runtime;
    host::Window window(kPixels.x, kPixels.y);
    BuildCrowd();
    state.counters["draw calls"] = window.Draw();
    Finish(window.Target());

    for ([[maybe_unused]] auto _ : state) {
        runtime.Step();
        window.Draw();
        Finish(window.Target());
    }
}
// Wall-clock time also counts waiting, which the thread's processor time would leave out.
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The yardstick: the same picture from nothing but SDL.
void BareFrame(benchmark::State& state) {
    host::Window window(kPixels.x, kPixels.y);
    BarePicture picture(window.Target());
    picture.AddBubbles();
    for ([[maybe_unused]] auto _ : state) {
        picture.Draw();
        Finish(window.Target());
    }
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench

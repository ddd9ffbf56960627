#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/runtime.h"
#include "engine/tween/widget_tween.h"
#include "host/window.h"
#include "scenes/kit/node.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr int kObjects = 1200;
constexpr int kVisible = 200;
constexpr float kSpriteSide = 42;
constexpr glm::ivec2 kPixels(engine::kDesignScreen);

Vec2 PlaceOf(int index) {
    constexpr int kColumns = 11;
    return Vec2(index % kColumns, index / kColumns % 19) * kSpriteSide - Vec2(210, 380);
}

/// Every object has a sprite and a per-frame hook, and every visible one moves in every step.
void BuildCrowd() {
    const scenes::Node ui = scenes::Node::Screen();
    ui.AddSprite("Background", "bg_title");
    for (int i = 0; i < kObjects; ++i) {
        engine::Object& object =
            ui.AddSprite("Bubble", "title_bubble_1", PlaceOf(i), Vec2(kSpriteSide)).object();
        const engine::Vec3 place = object.transform().Position();
        object.Add<engine::PositionTween>(place, place + engine::Vec3(0, 4, 0), 1.0f).style =
            engine::WidgetTween::Style::PingPong;
        object.SetActive(i < kVisible);
    }
}

/// Reading a pixel back makes the driver finish the frame, so that all of its drawing is timed.
void Finish(SDL_Renderer& target) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(&target, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void CrowdStep(benchmark::State& state) {
    engine::Runtime runtime;
    BuildCrowd();
    runtime.Step();

    const int64_t before = AllocationCount();
    for (auto _ : state)
        runtime.Step();
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(CrowdStep)->Unit(benchmark::kMicrosecond);

void CrowdFrame(benchmark::State& state) {
    engine::Runtime runtime;
    host::Window window(kPixels.x, kPixels.y);
    BuildCrowd();
    state.counters["draw calls"] = window.Draw();
    Finish(window.Target());

    for (auto _ : state) {
        runtime.Step();
        window.Draw();
        Finish(window.Target());
    }
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The yardstick: the same picture from nothing but SDL.
void BareFrame(benchmark::State& state) {
    host::Window window(kPixels.x, kPixels.y);
    SDL_Renderer* target = &window.Target();
    const auto load = [target](const char* file) {
        SDL_Texture* texture =
            IMG_LoadTexture(target, (engine::Resources::AssetFolder() / "art" / file).c_str());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    };
    SDL_Texture* background = load("bg_title.jpg");
    SDL_Texture* sheet = load("main.png");
    const glm::ivec2 corner = engine::Atlas::Main().Find("title_bubble_1")->pixels.Min();
    const glm::ivec2 extent = engine::Atlas::Main().Find("title_bubble_1")->pixels.Size();
    const SDL_Rect source{corner.x, corner.y, extent.x, extent.y};

    for (auto _ : state) {
        SDL_RenderClear(target);
        SDL_RenderCopy(target, background, nullptr, nullptr);
        for (int i = 0; i < kVisible; ++i) {
            const Vec2 place = PlaceOf(i) + (engine::kDesignScreen - kSpriteSide) / 2.0f;
            const SDL_FRect area{place.x, place.y, kSpriteSide, kSpriteSide};
            SDL_RenderCopyF(target, sheet, &source, &area);
        }
        Finish(*target);
    }
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench

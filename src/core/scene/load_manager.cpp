/*
 * Runs a fade as a chain of modes, at most one step per `Update`: a Set mode notes colours and
 * start time, the next mixes them by elapsed time, and the Finish mode reports to `SceneManager`.
 */
#include "core/scene/load_manager.h"

#include "engine/device/time.h"

void LoadManager::Update() {
    constexpr engine::Color kClear = engine::kBlack.WithAlpha(0);
    switch (mode) {
        case Mode::None:
            return;
        case Mode::FadeOutSet:
            return Begin(kClear, engine::kBlack, Mode::FadeOut);
        case Mode::FadeOut:
            return Advance(Mode::FinishFadeOut);
        // The mode is left as it is here: `SceneManager::FinishFadeOut` moves it on by calling
        // `StartFadeIn`, or this report would repeat on each update.
        case Mode::FinishFadeOut:
            return scene->FinishFadeOut();
        case Mode::FadeInSet:
            return Begin(engine::kBlack, kClear, Mode::FadeIn);
        case Mode::FadeIn:
            return Advance(Mode::FinishFadeIn);
        case Mode::FinishFadeIn:
            background->SetEnabled(false);
            mode = Mode::None;
            return scene->FinishFadeIn();
    }
}

void LoadManager::Begin(engine::Color from, engine::Color to, Mode next) {
    background->SetEnabled(true);
    background->color = from;
    fade = {from, to, engine::Time::RealSinceStart()};
    mode = next;
}

void LoadManager::Advance(Mode whenDone) {
    if (!fade)
        return;
    // 0.25 s into a fade gives 0.25 / 0.5 = 0.5; a late frame may give 1.2, which is mixed as 1.
    const auto share = static_cast<float>(engine::Time::RealSinceStart() - fade->progressTime) / FADE_TIME;
    background->color = engine::Color::Mix(fade->startColor, fade->endColor, std::min(share, 1.0f));
    if (share >= 1)
        mode = whenDone;
}

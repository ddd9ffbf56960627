/*
 * Holds the state of the black overlay: `StartFadeOut` and `StartFadeIn` only set the mode, and
 * the following `Update` calls act on it and report back to `scene`.
 */
#pragma once

#include <optional>

#include "core/scene/scene_manager.h"
#include "engine/widgets/sprite.h"

/// The black fade of the older switcher. It runs on real time.
class LoadManager : public engine::Component {
public:
    enum class Mode { None, FadeInSet, FadeIn, FinishFadeIn, FadeOutSet, FadeOut, FinishFadeOut };

    static constexpr float FADE_TIME = 0.5f;

    // With no `fade` recorded yet, this initial mode does nothing until a Set mode has run
    // `Begin`.
    Mode mode = Mode::FadeIn;
    engine::Ref<engine::Sprite> background;
    engine::Ref<SceneManager> scene;

    void StartFadeOut() { mode = Mode::FadeOutSet; }
    void StartFadeIn() { mode = Mode::FadeInSet; }

private:
    struct Fade {
        engine::Color startColor;
        engine::Color endColor;
        double progressTime;  ///< When it began.
    };

    void Update() override;

    void Begin(engine::Color from, engine::Color to, Mode next);
    void Advance(Mode whenDone);

    std::optional<Fade> fade;
};

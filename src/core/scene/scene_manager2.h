#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/widgets/sprite.h"

/// Changes the scene behind a fade, one change at a time. It lives for the whole run, and starts covered.
class SceneManager2 : public engine::Component {
public:
    /// Claimed on its first frame.
    static inline engine::Ref<SceneManager2> instance;

    engine::Ref<engine::Sprite> fadeSprite;
    engine::Ref<engine::Sprite> fillterSprite;  ///< Fades with the cover.
    float fadeTime = 0.5f;

    /// Saves the record as the change is accepted, before the fade, so that what the scene showed is kept
    /// however the next one ends. Ignored, and saves nothing, while another change is under way.
    void Load(const std::string& sceneName);

    /// From a `Load` until the new scene is there.
    bool IsLoading() const { return !nextSceneName.empty(); }
    bool IsFading() const { return updateFunc != nullptr; }

    void Describe(engine::Wiring& wiring) const override;

private:
    void Start() override;
    void Update() override;

    engine::Routine LoadRoutine();
    void FadeOut();
    void FadeIn();
    void ShowCover();

    void (SceneManager2::*updateFunc)() = nullptr;
    float fadeTimer = 0;
    std::string nextSceneName;
    bool sceneChangeTiming = false;  ///< The screen is covered.
};

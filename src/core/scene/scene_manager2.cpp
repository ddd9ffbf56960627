#include "core/scene/scene_manager2.h"

#include <stdexcept>
#include <utility>

#include "core/save/save_data.h"
#include "engine/device/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wiring.h"
#include "framework/basic/debug.h"

void SceneManager2::Describe(engine::Wiring& wiring) const {
    wiring.Needs(fadeSprite);
}

void SceneManager2::Start() {
    if (instance)
        return Destroy();
    instance = this;
    object().KeepAcrossScenes();
    updateFunc = &SceneManager2::FadeIn;
    fadeTimer = fadeTime;
    if (!fadeSprite)
        Debug::LogError("fadeSprite");
}

void SceneManager2::Update() {
    if (updateFunc)
        (this->*updateFunc)();
}

void SceneManager2::Load(const std::string& sceneName) {
    if (IsLoading())
        return;
    // Before the screen is covered for a scene that would never come.
    if (!engine::Scenes::Has(sceneName))
        throw std::invalid_argument("there is no scene named \"" + sceneName + "\"");
    // What the scene showed is kept however the next one ends: a life spent on the way to a stage, the play
    // time so far.
    if (SaveData::instance)
        SaveData::instance->Save();
    nextSceneName = sceneName;
    StartRoutine(LoadRoutine());
    updateFunc = &SceneManager2::FadeOut;
}

engine::Routine SceneManager2::LoadRoutine() {
    const std::shared_ptr<engine::SceneLoad> asyncOperation = engine::Scenes::Load(nextSceneName);
    asyncOperation->allowActivation = false;
    while (!std::exchange(sceneChangeTiming, false))
        co_await engine::NextStep();

    asyncOperation->allowActivation = true;
    while (!asyncOperation->isDone)
        co_await engine::NextStep();
    nextSceneName.clear();
    updateFunc = &SceneManager2::FadeIn;
}

void SceneManager2::FadeOut() {
    fadeTimer = std::min(fadeTimer + engine::Time::kDelta, fadeTime);
    ShowCover();
    if (fadeTimer == fadeTime) {
        updateFunc = nullptr;
        sceneChangeTiming = true;
    }
}

void SceneManager2::FadeIn() {
    fadeTimer = std::max(fadeTimer - engine::Time::kDelta, 0.0f);
    ShowCover();
    if (fadeTimer == 0)
        updateFunc = nullptr;
}

void SceneManager2::ShowCover() {
    for (const engine::Ref<engine::Sprite>& sprite : {fadeSprite, fillterSprite}) {
        if (!sprite)
            continue;
        sprite->SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : 0);
        // The cover also keeps taps from a scene that is on its way out, so it must go when it is clear.
        sprite->object().SetActive(fadeTimer > 0);
    }
}

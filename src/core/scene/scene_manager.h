#pragma once

#include <vector>

#include "engine/scene/object.h"

class LoadManager;

/// The older switcher: it swaps root objects within one scene, behind the fade of a `LoadManager`.
class SceneManager : public engine::Component {
public:
    enum class Scene { None, Main, Title, Game, Ranking };

    /// Starts on another screen, for development.
    struct Develop {
        bool isDevelop = false;
        Scene scene = Scene::None;
    };

    struct SceneObject {
        Scene scene = Scene::None;
        engine::Ref<engine::Object> sceneObject;
    };

    static constexpr Scene INIT_SCENE = Scene::Title;

    Develop develop;
    std::vector<SceneObject> sceneObject;
    Scene scene = Scene::None;  ///< The screen that is shown, or is about to be.
    engine::Ref<LoadManager> load;

    /// Does nothing without an overlay.
    void SceneChange(Scene next);

    // What the overlay reports.
    void FinishFadeOut();
    void FinishFadeIn();

private:
    void OnCreate() override;
    void Start() override;

    void Shelve(engine::Object& root);

    engine::Ref<engine::Object> current;
};

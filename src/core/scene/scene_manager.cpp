/*
 * Swaps screens in two halves around the overlay's fade: `SceneChange` notes the target and starts
 * the fade-out, `FinishFadeOut` swaps the root objects while the screen is black, and
 * `FinishFadeIn` switches the overlay off.
 */
#include "core/scene/scene_manager.h"

#include <algorithm>

#include "core/global.h"
#include "core/scene/load_manager.h"

void SceneManager::OnCreate() {
    Global::scene = this;
}

void SceneManager::Start() {
    for (const SceneObject& entry : sceneObject) {
        if (entry.sceneObject)
            Shelve(*entry.sceneObject);
    }
    // A reference, so the default below is written back to the field it was read from.
    Scene& first = develop.isDevelop ? develop.scene : scene;
    if (first == Scene::None)
        first = INIT_SCENE;
    SceneChange(first);
}

void SceneManager::SceneChange(Scene next) {
    if (!load)
        return;
    load->object().SetActive(true);
    load->StartFadeOut();
    scene = next;
}

void SceneManager::FinishFadeOut() {
    constexpr float kVanished = 0.0001f;
    const auto entry = std::ranges::find(sceneObject, scene, &SceneObject::scene);
    // Without a matching object the current screen stays, and the fade-in still runs.
    if (entry != sceneObject.end() && entry->sceneObject) {
        // Shelving comes first so that changing to the screen already shown ends with it active
        // and at full scale.
        if (current) {
            Shelve(*current);
            current->transform().SetScale(engine::Vec3(kVanished));
        }
        current = entry->sceneObject;
        current->SetParent(nullptr);
        current->transform().SetScale(engine::Vec3(1));
        current->SetActive(true);
    }
    load->StartFadeIn();
}

void SceneManager::FinishFadeIn() {
    load->object().SetActive(false);
}

void SceneManager::Shelve(engine::Object& root) {
    root.SetParent(&object());
    root.SetActive(false);
}

/*
 * Takes a click while the limit allows it, then either changes the scene or messages the targets.
 */
#include "core/dialog/touch_utility.h"

#include "core/global.h"

void TouchUtility::OnCreate() {
    isClick = false;
    if (name.empty())
        name = object().name;
}

void TouchUtility::OnClick() {
    if (limit == 0)
        return;
    // Only a positive limit counts down: 2 takes two clicks, while -1 stays -1.
    if (limit > 0)
        --limit;
    isClick = true;

    if (scene != SceneManager::Scene::None)
        return Global::scene->SceneChange(scene);
    for (const auto& [target, method] : sendSceneObject)
        engine::Message{target, method}.Send(engine::Ref(this));
}

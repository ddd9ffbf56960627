#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/scene/scene_manager.h"

/// The older click receiver: it takes a limited number of clicks, and drives the in-scene switcher.
class TouchUtility : public engine::Component {
public:
    /// Its message carries a `Ref<TouchUtility>` to the sender.
    struct SendSceneObject {
        engine::Ref<engine::Object> sceneObject;
        std::string methodName = "OnClick";
    };

    int index = 0;     ///< For a receiver to tell its senders apart, as the next.
    std::string name;  ///< Without one, its object's.
    int limit = -1;    ///< The clicks that it still takes; below 0 there is no limit.
    std::vector<SendSceneObject> sendSceneObject{1};
    SceneManager::Scene scene = SceneManager::Scene::None;  ///< With one, no message is sent.

    /// Whether it has been clicked since it was last asked.
    bool GetClick() { return std::exchange(isClick, false); }

    static void Receivers(engine::ReceiverTable<TouchUtility>& on) { on("OnClick", &TouchUtility::OnClick); }

private:
    void OnCreate() override;
    void OnClick();

    bool isClick = false;
};

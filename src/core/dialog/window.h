#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

/// A pop-up that unfolds from a line and folds back into one. Its object stays active, scaled flat.
class Window : public engine::Component {
public:
    /// Told when a motion ends, unless the name is empty.
    struct SendSceneObject {
        engine::Ref<engine::Object> sceneObject;
        std::string openCompleteSendMethod;
        std::string closeCompleteSendMethod;
    };

    float openCloseTime = 0;
    std::vector<engine::Ref<engine::Object>> tweenInvisibleObjects;  ///< Shown only while it stands open.
    std::vector<SendSceneObject> sendSceneObjects;

    /// Active and flat.
    void Init();
    void Open();
    void Close();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Window>& on);

private:
    void OnCreate() override { Init(); }

    void Unfold(float height, const char* completion);
    void OpenTweenFinish();
    void CloseTweenFinish();
    void Tell(std::string SendSceneObject::*method) const;
};

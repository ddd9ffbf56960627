#pragma once

#include "framework/basic/scene/camera.h"

namespace Harrow {

/// Fits a camera to the design's shape each time it becomes active. It does not follow the screen after that.
class AdjustAspect : public engine::Component {
    using Rule = Harrowmere::Basic::Camera::Aspect;

public:
    static constexpr float Width = Rule::Width;
    static constexpr float Height = Rule::Height;

    engine::Ref<engine::Camera> target;  ///< When unset, the camera on this object.
    float width = Width;
    float height = Height;

    static void Adjust(engine::Camera* camera, float width = Width, float height = Height) {
        Rule::AdjustAspect(camera, width, height);
    }
    static void Adjust(const engine::Object* sceneObject, float width = Width, float height = Height) {
        Rule::AdjustAspect(sceneObject, width, height);
    }

    void Reset();

    /// For whoever edits the scene, after a change to the values above. It does nothing in play.
    void ValuesEdited();

private:
    void OnEnable() override { Reset(); }
};

}  // namespace Harrow

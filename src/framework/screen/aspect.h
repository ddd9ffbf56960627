#pragma once

#include "engine/scene/wiring.h"
#include "framework/basic/scene/camera.h"

namespace Harrowmere::Behaviour::Camera {

/// Keeps a camera fitted to the design's shape, whatever becomes of the screen.
class Aspect : public engine::Component {
public:
    engine::Ref<engine::Camera> target;
    float width = Basic::Camera::Aspect::Width;
    float height = Basic::Camera::Aspect::Height;

    void Describe(engine::Wiring& wiring) const override { wiring.Needs(target); }

private:
    void OnCreate() override { Fit(); }
    void Update() override { Fit(); }

    void Fit() const { Basic::Camera::Aspect::AdjustAspect(target.Get(), width, height); }
};

}  // namespace Harrowmere::Behaviour::Camera

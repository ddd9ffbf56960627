#pragma once

#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/scroller.h"

namespace engine {

/// Scrolls by moving a camera, for a map that fills the screen. It sits above the hit areas that drag it.
class DragCamera : public Scroller {
public:
    Ref<Camera> camera;
    Range range;  ///< For the camera's local position.

    float Place() const override { return camera->transform().Position()[AxisIndex()]; }

    void SetPlace(float place) override {
        Vec3 position = camera->transform().Position();
        position[AxisIndex()] = place;
        camera->transform().SetPosition(position);
    }

    Range Limits() const override { return range; }

    void Describe(Wiring& wiring) const override { wiring.Needs(camera); }
};

}  // namespace engine

#pragma once

#include "engine/render/camera.h"

namespace Harrowmere::Basic::Camera {

/// Fits a camera's picture to the shape that it was designed for, centred between bars.
class Aspect {
public:
    static constexpr float Width = 9;
    static constexpr float Height = 16;

    /// The viewport is set once: it does not follow a later change of the screen.
    static void AdjustAspect(engine::Camera* camera, float width = Width, float height = Height);
    static void AdjustAspect(const engine::Object* sceneObject, float width = Width, float height = Height);
};

}  // namespace Harrowmere::Basic::Camera

namespace Harrow::CameraCustom {

/// The same, with the design's size in widget units.
class Aspect : public Harrowmere::Basic::Camera::Aspect {
public:
    static constexpr float LoacalWidth = 450;
    static constexpr float LoacalHeight = 800;
};

}  // namespace Harrow::CameraCustom

#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Harrowmere::Behaviour::Finger {

/// Lets its object trail the finger. The object hangs from a pivot that eases towards the touch, so it keeps
/// its distance from the finger; it is let go once the finger is up and the pivot has arrived.
class Flick : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;  ///< When unset, the engine's main camera.
    float speed = 0;                         ///< The share of the remaining way to go in a second.

    /// One step of following. Only touch 0 is ever down.
    void TouchFlick(int touchIndex);

    /// The same for the mouse, which differs in that the place where the button comes up does not count.
    void MouseFlick();

private:
    void Update() override;

    void Follow(bool fingerIsUp);
    void Aim(engine::Vec2 screenPoint, bool pressed);
    void Grab();
    void Release();

    engine::Ref<engine::Object> offset;  ///< The pivot; none while idle.
    engine::Vec3 finishPosition{0};
};

}  // namespace Harrowmere::Behaviour::Finger

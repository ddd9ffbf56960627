#include "framework/screen/flick.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/device/input.h"
#include "engine/device/time.h"

namespace Harrowmere::Behaviour::Finger {
namespace {

constexpr float kArrivalTolerance = 0.01f;

}  // namespace

void Flick::Update() {
    if (!mainCamera)
        mainCamera = engine::Camera::Main();
    TouchFlick(0);
}

void Flick::TouchFlick(int touchIndex) {
    const auto& touch = engine::Input::CurrentTouch();
    const bool touching = touch && touchIndex == 0;
    Follow(!touching);
    if (touching)
        Aim(touch->position, engine::Input::TouchBegan());
}

void Flick::MouseFlick() {
    const auto& mouse = engine::Input::CurrentTouch();
    const bool held = mouse && mouse->IsHeld();
    Follow(!held);
    if (held)
        Aim(mouse->position, engine::Input::TouchBegan());
}

void Flick::Follow(bool fingerIsUp) {
    if (!offset)
        return;
    engine::Transform& pivot = offset->transform();
    const float share = std::clamp(engine::Time::kDelta * speed, 0.0f, 1.0f);
    pivot.SetWorldPosition(glm::mix(pivot.WorldPosition(), finishPosition, share));
    if (fingerIsUp && glm::distance(pivot.WorldPosition(), finishPosition) <= kArrivalTolerance)
        Release();
}

void Flick::Aim(engine::Vec2 screenPoint, bool pressed) {
    if (!mainCamera)
        return;
    finishPosition = mainCamera->ScreenToWorld(screenPoint);
    if (pressed)
        Grab();
}

void Flick::Grab() {
    if (!offset)
        offset = engine::Object::Create("Offset", object().Parent());
    // A pivot that is still in use would drag the object along to the new touch.
    object().SetParentInPlace(offset->Parent());
    offset->transform().SetWorldPosition(finishPosition);
    object().SetParentInPlace(offset.Get());
}

void Flick::Release() {
    object().SetParentInPlace(offset->Parent());
    offset->Destroy();
    offset = nullptr;
}

}  // namespace Harrowmere::Behaviour::Finger

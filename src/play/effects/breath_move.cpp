/*
 * Swings position, scale and angles by a sine around the values recorded in Start. A member
 * pointer holds the current stage, first the delay and then the motion.
 */
#include "play/effects/breath_move.h"

#include <cmath>
#include <numbers>

#include "engine/device/time.h"
#include "engine/scene/transform.h"

using engine::Vec3;

void BreathMove::Start() {
    posDef = transform().Position();
    sclDef = transform().Scale();
    rotDef = transform().Angles();
    // A delay of 0 skips the waiting stage, so the swing begins with the first Update. Otherwise
    // the frame that ends the wait moves nothing yet.
    update = startTime == 0 ? &BreathMove::UpdateMove : &BreathMove::UpdateTime;
}

void BreathMove::UpdateTime() {
    timer += engine::Time::kDelta;
    if (timer >= startTime)
        update = &BreathMove::UpdateMove;
}

void BreathMove::UpdateMove() {
    constexpr float kPi = std::numbers::pi_v<float>;
    curve = curve < kPi ? curve + engine::Time::kDelta : -kPi;

    engine::Transform& place = transform();
    place.SetPosition(UpdateValue(place.Position(), posDef, posMoveRadius, posMoveSpeed));
    place.SetScale(UpdateValue(place.Scale(), sclDef, sclMoveRadius, sclMoveSpeed));
    place.SetAngles(UpdateValue(place.Angles(), rotDef, rotMoveRadius, rotMoveSpeed));
}

// An axis with speed 0 returns the current value, not the recorded one, so other code may move
// that axis meanwhile.
Vec3 BreathMove::UpdateValue(Vec3 value, Vec3 rest, Vec3 radius, Vec3 speed) const {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (speed[axis] != 0)
            value[axis] = rest[axis] + radius[axis] * std::sin(curve * speed[axis]);
    }
    return value;
}

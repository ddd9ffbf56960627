#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

/// Swings its object's position, scale and angles around what they were on its first frame.
///
/// Each axis has a radius, and a speed in radians a second. With speed 0 it is left alone. The shared phase
/// wraps at pi, so only a whole-number speed swings without a jump.
class BreathMove : public engine::Component {
public:
    float startTime = 0;  ///< Seconds before it begins.
    engine::Vec3 posMoveRadius{0}, posMoveSpeed{0};
    engine::Vec3 sclMoveRadius{0}, sclMoveSpeed{0};
    engine::Vec3 rotMoveRadius{0}, rotMoveSpeed{0};

private:
    void Start() override;
    void Update() override { (this->*update)(); }

    void UpdateTime();
    void UpdateMove();
    engine::Vec3 UpdateValue(engine::Vec3 value, engine::Vec3 rest, engine::Vec3 radius,
                             engine::Vec3 speed) const;

    engine::Vec3 posDef{0}, sclDef{1}, rotDef{0};
    float curve = 0;  ///< The phase.
    float timer = 0;
    void (BreathMove::*update)() = &BreathMove::UpdateTime;
};

#pragma once

#include "framework/basic/geometry/transform_custom.h"

namespace Harrowmere::Basic {

/// Short names for the local setters of `TransformCustom`. Unlike there, a position here is relative to the
/// parent.
class Transform {
    using Custom = Harrow::TransformCustom;

public:
    static constexpr auto SetPosition = Custom::SetLocalPosition;
    static constexpr auto SetPositionX = Custom::SetLocalPositionX;
    static constexpr auto SetPositionY = Custom::SetLocalPositionY;
    static constexpr auto SetPositionZ = Custom::SetLocalPositionZ;
    static constexpr auto SetScaleX = Custom::SetLocalScaleX;
    static constexpr auto SetScaleY = Custom::SetLocalScaleY;
    static constexpr auto SetScaleZ = Custom::SetLocalScaleZ;

    static void SetPositionZero(engine::Transform& transform) { transform.SetPosition({0, 0, 0}); }
    static void ScaleZero(engine::Transform& transform) { transform.SetScale({0, 0, 0}); }
};

}  // namespace Harrowmere::Basic

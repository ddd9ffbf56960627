#include "framework/basic/geometry/transform_custom.h"

namespace Harrow {

using engine::Transform;
using engine::Vec3;

const TransformCustom::Quantity TransformCustom::kPosition{&Transform::WorldPosition,
                                                           &Transform::SetWorldPosition};
const TransformCustom::Quantity TransformCustom::kLocalPosition{&Transform::Position,
                                                                &Transform::SetPosition};
const TransformCustom::Quantity TransformCustom::kLocalScale{&Transform::Scale, &Transform::SetScale};
const TransformCustom::Quantity TransformCustom::kAngles{&Transform::WorldAngles, &Transform::SetWorldAngles};
const TransformCustom::Quantity TransformCustom::kLocalAngles{&Transform::Angles, &Transform::SetAngles};

void TransformCustom::Set(Target transform, const Quantity& quantity, Vec3 value) {
    (transform.*quantity.set)(value);
}

void TransformCustom::Set(Target transform, const Quantity& quantity, Axis axis, float value) {
    Vec3 whole = (transform.*quantity.get)();
    whole[axis] = value;
    Set(transform, quantity, whole);
}

void TransformCustom::Add(Target transform, const Quantity& quantity, Vec3 amount) {
    Set(transform, quantity, (transform.*quantity.get)() + amount);
}

void TransformCustom::Add(Target transform, const Quantity& quantity, Axis axis, float amount) {
    Vec3 whole{0};
    whole[axis] = amount;
    Add(transform, quantity, whole);
}

}  // namespace Harrow

/*
 * Turns position, scale and angles into a cached local-to-world matrix. The setters only mark the
 * cache outdated, down through the children, and the next read rebuilds it, parents first. World
 * angles and world scale are not cached but gathered along the chain of parents.
 */
#include "engine/scene/transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

glm::mat4 Rotation(Vec3 degrees) {
    if (degrees == Vec3(0))
        return glm::mat4(1);
    const Vec3 radians = glm::radians(degrees);
    // A point turns about z first, then x, then y, and AnglesOf has to extract in the same order.
    // It may give other numbers for the same turn: 270 about z comes back as -90.
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 AnglesOf(const glm::mat4& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

glm::mat4 WorldRotation(const Object* object) {
    return object ? WorldRotation(object->Parent()) * Rotation(object->transform().Angles()) : glm::mat4(1);
}

}  // namespace

void Transform::SetPosition(Vec3 value) {
    position = value;
    Outdate();
}

void Transform::SetScale(Vec3 value) {
    scale = value;
    Outdate();
}

void Transform::SetAngles(Vec3 value) {
    angles = value;
    Outdate();
}

void Transform::CopyFrom(const Transform& other) {
    position = other.position;
    scale = other.scale;
    angles = other.angles;
    Outdate();
}

Vec3 Transform::WorldScale() const {
    return owner.Parent() ? owner.Parent()->transform().WorldScale() * scale : scale;
}

Vec3 Transform::WorldAngles() const {
    return AnglesOf(WorldRotation(&owner));
}

void Transform::SetWorldPosition(Vec3 value) {
    SetPosition(owner.Parent() ? owner.Parent()->transform().ToLocal(value) : value);
}

void Transform::SetWorldAngles(Vec3 value) {
    // WorldRotation leaves scale out, so its transpose is its inverse. With the parent at z 30, a
    // wanted 90 becomes a local 60.
    SetAngles(AnglesOf(glm::transpose(WorldRotation(owner.Parent())) * Rotation(value)));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(LocalToWorld());
    if (glm::determinant(axes) == 0)
        return Vec3(0);
    return glm::inverse(axes) * (worldPoint - WorldPosition());
}

void Transform::Outdate() {
    // Recompute refreshes the parents before it clears a flag, so nothing below an outdated
    // transform is fresh and the walk can stop.
    if (outdated)
        return;
    outdated = true;
    for (const auto& child : owner.Children())
        child->transform().Outdate();
}

void Transform::Recompute() const {
    glm::mat4 local = Rotation(angles);
    // Scaling the columns applies scale before rotation. With scale 2, no angles and position 5 on
    // x, a local x of 1 lands at 7.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= scale[axis];
    local[3] = glm::vec4(position, 1);

    localToWorld = owner.Parent() ? owner.Parent()->transform().LocalToWorld() * local : local;
    outdated = false;
}

}  // namespace engine

/*
 * Registers colliders with Physics while they are enabled, and works out sweeps and distances for
 * circles and boxes from their current transform.
 */
#include "engine/physics/collider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

void Collider::OnEnable() {
    Physics::Current().Add(*this);
}

void Collider::OnDisable() {
    Physics::Current().Remove(*this);
}

float CircleCollider::WorldRadius() const {
    // The first column is the object's x axis in the world, so its length is the scale: radius 2
    // at scale 3 gives 6. Scale along y has no effect.
    return radius * glm::length(Vec2(transform().LocalToWorld()[0]));
}

std::optional<CastHit> CircleCollider::Sweep(const Ray& ray, float sweptRadius) {
    const Vec2 middle = transform().WorldPosition();
    const Vec2 toMiddle = middle - ray.origin;
    const float along = glm::dot(toMiddle, ray.direction);
    if (along <= 0)
        return std::nullopt;

    const float ownRadius = WorldRadius();
    const float reach = ownRadius + sweptRadius;
    const float aside = toMiddle.x * ray.direction.y - toMiddle.y * ray.direction.x;
    if (std::abs(aside) > reach)
        return std::nullopt;

    // With the middle 5 ahead and 3 aside, and a reach of 5, the centres are 5 - sqrt(25 - 9) = 1
    // along the ray at contact. A start already in reach gives a negative number, raised to 0.
    const float distance = std::max(0.0f, along - std::sqrt(reach * reach - aside * aside));
    return CastHit{this, middle + glm::normalize(ray.At(distance) - middle) * ownRadius, distance};
}

float CircleCollider::DistanceTo(Vec2 point) const {
    return glm::distance(point, Vec2(transform().WorldPosition())) - WorldRadius();
}

Rect BoxCollider::WorldBox() const {
    return Rect::Between(transform().ToWorld(centre - size / 2.0f),
                         transform().ToWorld(centre + size / 2.0f));
}

std::optional<CastHit> BoxCollider::Sweep(const Ray& ray, float /*sweptRadius*/) {
    const Rect box = WorldBox();
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        const float toLow = box.Min()[axis] - ray.origin[axis];
        const float toHigh = box.Max()[axis] - ray.origin[axis];
        const float heading = ray.direction[axis];
        if (heading == 0) {
            // A ray parallel to this pair of sides never crosses them, so it misses unless it
            // starts between them; this also avoids dividing by zero.
            if (toLow > 0 || toHigh < 0)
                return std::nullopt;
            continue;
        }
        // The ray is inside the box once it has entered on both axes and until it leaves on
        // either, hence the latest entry and the earliest exit.
        enter = std::max(enter, (heading > 0 ? toLow : toHigh) / heading);
        leave = std::min(leave, (heading > 0 ? toHigh : toLow) / heading);
    }
    // A negative entry means that the ray starts inside or past the box.
    if (enter < 0 || enter > leave || leave == 0)
        return std::nullopt;
    return CastHit{this, ray.At(enter), enter};
}

float BoxCollider::DistanceTo(Vec2 point) const {
    const Rect box = WorldBox();
    return glm::distance(point, glm::clamp(point, box.Min(), box.Max()));
}

}  // namespace engine

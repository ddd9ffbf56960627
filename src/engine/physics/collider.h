#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

/// A half-line in the world's plane. The direction has length 1.
struct Ray {
    Vec2 origin{0};
    Vec2 direction{0, 1};

    Vec2 At(float distance) const { return origin + direction * distance; }
};

/// Where a cast met a collider, in the world.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point{0};       ///< On the collider's edge.
    float distance = 0;  ///< How far the ray, or the circle's centre, had come.
};

/// A shape that casts can meet and bodies can touch, on the layer of its object. It counts while it runs.
class Collider : public Component {
public:
    /// Touching it calls `OnTrigger` in place of `OnContact`.
    bool isTrigger = false;

    /// Where a circle of that radius, swept along the ray, first meets the shape. One that starts inside it
    /// or on its edge and heads out does not meet it.
    virtual std::optional<CastHit> Sweep(const Ray& ray, float radius) = 0;

    /// From a point of the world to the shape; not above 0 for a point inside.
    virtual float DistanceTo(Vec2 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CircleCollider : public Collider {
public:
    float radius;  ///< In its object's units.

    explicit CircleCollider(float radius) : radius(radius) {}

    float WorldRadius() const;

    std::optional<CastHit> Sweep(const Ray& ray, float sweptRadius) override;
    float DistanceTo(Vec2 point) const override;
};

/// An upright box. A swept circle meets it when its centre does, so that a box can stand on the very line
/// where a moving centre turns or stops, and hides nothing that lies along that line.
class BoxCollider : public Collider {
public:
    Vec3 size;  ///< In its object's units.
    Vec3 centre;

    explicit BoxCollider(Vec2 size, Vec2 centre = {0, 0}) : size(size, 0), centre(centre, 0) {}

    Rect WorldBox() const;

    std::optional<CastHit> Sweep(const Ray& ray, float sweptRadius) override;
    float DistanceTo(Vec2 point) const override;
};

}  // namespace engine

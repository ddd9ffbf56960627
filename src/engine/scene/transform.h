#pragma once

#include <glm/mat4x4.hpp>

#include "engine/scene/geometry.h"

namespace engine {

class Object;

/// Where an object stands. Position, scale and angles are relative to its parent unless they say World;
/// angles are degrees about x, y and z, and a positive z turns anticlockwise on the screen.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    Object& object() const { return owner; }

    Vec3 Position() const { return position; }
    Vec3 Scale() const { return scale; }
    Vec3 Angles() const { return angles; }
    void SetPosition(Vec3 value);
    void SetScale(Vec3 value);
    void SetAngles(Vec3 value);

    /// Moves the object in its plane and keeps its z.
    void MoveTo(Vec2 value) { SetPosition({value, position.z}); }

    /// Takes position, scale and angles from another transform.
    void CopyFrom(const Transform& other);

    Vec3 WorldPosition() const { return LocalToWorld()[3]; }
    Vec3 WorldScale() const;
    Vec3 WorldAngles() const;
    void SetWorldPosition(Vec3 value);
    void SetWorldAngles(Vec3 value);

    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * glm::vec4(localPoint, 1); }

    /// The inverse of `ToWorld`. An object scaled flat has none, and gives its origin.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const glm::mat4& LocalToWorld() const {
        if (outdated)
            Recompute();
        return localToWorld;
    }

private:
    friend class Object;

    void Outdate();
    void Recompute() const;

    Object& owner;
    Vec3 position{0};
    Vec3 scale{1};
    Vec3 angles{0};
    mutable bool outdated = true;  ///< When set, it is set on all descendants too.
    mutable glm::mat4 localToWorld{1};
};

}  // namespace engine

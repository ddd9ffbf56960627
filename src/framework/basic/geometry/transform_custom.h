#pragma once

#include "engine/scene/transform.h"

namespace Harrow {

/// Sets or adds to a transform, whole or along one axis. What does not say Local is in the world.
class TransformCustom {
public:
    using Target = engine::Transform&;

    static void SetPosition(Target t, float x, float y, float z) { Set(t, kPosition, {x, y, z}); }
    static void SetPositionX(Target t, float x) { Set(t, kPosition, X, x); }
    static void SetPositionY(Target t, float y) { Set(t, kPosition, Y, y); }
    static void SetPositionZ(Target t, float z) { Set(t, kPosition, Z, z); }
    static void AddPosition(Target t, float x, float y, float z) { Add(t, kPosition, {x, y, z}); }
    static void AddPositionX(Target t, float x) { Add(t, kPosition, X, x); }
    static void AddPositionY(Target t, float y) { Add(t, kPosition, Y, y); }
    static void AddPositionZ(Target t, float z) { Add(t, kPosition, Z, z); }

    static void SetLocalPosition(Target t, float x, float y, float z) { Set(t, kLocalPosition, {x, y, z}); }
    static void SetLocalPositionX(Target t, float x) { Set(t, kLocalPosition, X, x); }
    static void SetLocalPositionY(Target t, float y) { Set(t, kLocalPosition, Y, y); }
    static void SetLocalPositionZ(Target t, float z) { Set(t, kLocalPosition, Z, z); }
    static void AddLocalPosition(Target t, float x, float y, float z) { Add(t, kLocalPosition, {x, y, z}); }
    static void AddLocalPositionX(Target t, float x) { Add(t, kLocalPosition, X, x); }
    static void AddLocalPositionY(Target t, float y) { Add(t, kLocalPosition, Y, y); }
    static void AddLocalPositionZ(Target t, float z) { Add(t, kLocalPosition, Z, z); }

    static void SetLocalScale(Target t, float x, float y, float z) { Set(t, kLocalScale, {x, y, z}); }
    static void SetLocalScaleX(Target t, float x) { Set(t, kLocalScale, X, x); }
    static void SetLocalScaleY(Target t, float y) { Set(t, kLocalScale, Y, y); }
    static void SetLocalScaleZ(Target t, float z) { Set(t, kLocalScale, Z, z); }
    static void AddLocalScale(Target t, float x, float y, float z) { Add(t, kLocalScale, {x, y, z}); }
    static void AddLocalScaleX(Target t, float x) { Add(t, kLocalScale, X, x); }
    static void AddLocalScaleY(Target t, float y) { Add(t, kLocalScale, Y, y); }
    static void AddLocalScaleZ(Target t, float z) { Add(t, kLocalScale, Z, z); }

    static void SetEulerAngles(Target t, float x, float y, float z) { Set(t, kAngles, {x, y, z}); }
    static void SetEulerAnglesX(Target t, float x) { Set(t, kAngles, X, x); }
    static void SetEulerAnglesY(Target t, float y) { Set(t, kAngles, Y, y); }
    static void SetEulerAnglesZ(Target t, float z) { Set(t, kAngles, Z, z); }
    static void AddEulerAngles(Target t, float x, float y, float z) { Add(t, kAngles, {x, y, z}); }
    static void AddEulerAnglesX(Target t, float x) { Add(t, kAngles, X, x); }
    static void AddEulerAnglesY(Target t, float y) { Add(t, kAngles, Y, y); }
    static void AddEulerAnglesZ(Target t, float z) { Add(t, kAngles, Z, z); }

    static void SetLocalEulerAngles(Target t, float x, float y, float z) { Set(t, kLocalAngles, {x, y, z}); }
    static void SetLocalEulerAnglesX(Target t, float x) { Set(t, kLocalAngles, X, x); }
    static void SetLocalEulerAnglesY(Target t, float y) { Set(t, kLocalAngles, Y, y); }
    static void SetLocalEulerAnglesZ(Target t, float z) { Set(t, kLocalAngles, Z, z); }
    static void AddLocalEulerAngles(Target t, float x, float y, float z) { Add(t, kLocalAngles, {x, y, z}); }
    static void AddLocalEulerAnglesX(Target t, float x) { Add(t, kLocalAngles, X, x); }
    static void AddLocalEulerAnglesY(Target t, float y) { Add(t, kLocalAngles, Y, y); }
    static void AddLocalEulerAnglesZ(Target t, float z) { Add(t, kLocalAngles, Z, z); }

private:
    enum Axis { X, Y, Z };

    /// One of the five things that can be changed, as the way to read it and the way to write it.
    struct Quantity {
        engine::Vec3 (engine::Transform::*get)() const;
        void (engine::Transform::*set)(engine::Vec3);
    };

    static const Quantity kPosition, kLocalPosition, kLocalScale, kAngles, kLocalAngles;

    static void Set(Target transform, const Quantity& quantity, engine::Vec3 value);
    static void Set(Target transform, const Quantity& quantity, Axis axis, float value);
    static void Add(Target transform, const Quantity& quantity, engine::Vec3 amount);
    static void Add(Target transform, const Quantity& quantity, Axis axis, float amount);
};

}  // namespace Harrow

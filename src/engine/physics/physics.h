#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/device/service.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

/// Casts and contacts in the world's plane, worked out exactly. Nothing is pushed and nothing is simulated.
class Physics : public Service<Physics> {
public:
    /// The nearest collider on the given layers that the ray meets within `reach`.
    static std::optional<CastHit> RayCast(const Ray& ray, float reach, LayerMask layers) {
        return CircleCast(ray, 0, reach, layers);
    }

    /// The same for a circle swept along the ray.
    static std::optional<CastHit> CircleCast(const Ray& ray, float radius, float reach, LayerMask layers);

    /// Lets bodies on either layer touch colliders on the other. At first no layer touches any.
    static void LetTouch(Layer a, Layer b);
    static LayerMask TouchedBy(Layer layer) { return Current().touched[static_cast<size_t>(layer.Index())]; }

    void FindContacts();

private:
    friend class Body;
    friend class Collider;

    void Add(Collider& collider) { colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(colliders, &collider); }
    void Add(Body& body);

    std::vector<Collider*> colliders;
    std::vector<Ref<Body>> bodies;
    std::array<LayerMask, Layer::kCount> touched{};
};

}  // namespace engine

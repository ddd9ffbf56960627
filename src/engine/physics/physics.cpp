/*
 * Holds the enabled colliders, the known bodies and the table of layers that may touch, and runs
 * casts and contact searches over them.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

std::optional<CastHit> Physics::CircleCast(const Ray& ray, float radius, float reach, LayerMask layers) {
    std::optional<CastHit> nearest;
    for (Collider* collider : Current().colliders) {
        if (!(collider->object().layer.Mask() & layers))
            continue;
        const std::optional<CastHit> hit = collider->Sweep(ray, radius);
        // Only the first hit is checked against `reach`; later ones must be nearer still. On a tie
        // the earlier collider stays.
        if (hit && (nearest ? hit->distance < nearest->distance : hit->distance <= reach))
            nearest = hit;
    }
    return nearest;
}

void Physics::LetTouch(Layer a, Layer b) {
    Current().touched[static_cast<size_t>(a.Index())] |= b.Mask();
    Current().touched[static_cast<size_t>(b.Index())] |= a.Mask();
}

void Physics::FindContacts() {
    // By index: a contact may add a body.
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (Body* body = bodies[i].Get(); body && body->IsRunning())
            body->FindContacts(colliders);
    }
    // Dead references go only after the loop, so that indices hold while hooks run.
    std::erase_if(bodies, [](const Ref<Body>& body) { return !body; });
}

void Physics::Add(Body& body) {
    // Disabling a body does not take it off the list, so enabling it again would otherwise search
    // twice per step.
    if (std::ranges::find(bodies, Ref<Body>(body)) == bodies.end())
        bodies.emplace_back(body);
}

}  // namespace engine

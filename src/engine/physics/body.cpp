/*
 * Compares the colliders that a body's circle overlaps now with those of its last search, and
 * tells both objects about the new ones. The `touching` list is both the memory between searches
 * and the way in which two bodies avoid reporting the same contact twice.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <utility>

#include "engine/device/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool Lists(const std::vector<Ref<Collider>>& colliders, Collider& collider) {
    return std::ranges::find(colliders, Ref(collider)) != colliders.end();
}

}  // namespace

void Body::FindContacts(const std::vector<Collider*>& colliders) {
    auto* circle = object().Get<CircleCollider>();
    if (!circle || !circle->IsRunning())
        return;

    const LayerMask layers = Physics::TouchedBy(object().layer);
    const Vec2 middle = transform().WorldPosition();
    const float radius = circle->WorldRadius();
    std::vector<Ref<Collider>> overlapping;
    for (Collider* other : colliders) {
        if (other != circle && (other->object().layer.Mask() & layers) && other->DistanceTo(middle) <= radius)
            overlapping.emplace_back(other);
    }

    // The new list is stored before any hook runs. When bodies A and B meet, A reports it; B's own
    // search then finds B's circle in A's list and stays silent.
    const std::vector<Ref<Collider>> before = std::exchange(touching, overlapping);
    for (const Ref<Collider>& other : overlapping) {
        // An earlier contact's hook may have switched either off.
        const bool bothRun = IsRunning() && circle->IsRunning() && other->IsRunning();
        if (bothRun && !Lists(before, *other) && !HasNoticed(*other, *circle)) {
            Tell(*circle, *other);
            Tell(*other, *circle);
        }
    }
}

void Body::OnEnable() {
    Physics::Current().Add(*this);
}

void Body::OnDisable() {
    // After being enabled again, the body reports what it still overlaps as new, unless the other
    // body already lists its circle.
    touching.clear();
}

bool Body::HasNoticed(const Collider& own, Collider& other) {
    const Body* body = own.object().Get<Body>();
    return body && own.object().Get<CircleCollider>() == &own && Lists(body->touching, other);
}

void Body::Tell(Collider& own, Collider& other) {
    const bool trigger = own.isTrigger || other.isTrigger;
    for (Component* component : own.object().GetAll<Component>()) {
        // Asked for each component in turn, since an earlier one's hook may have stopped it.
        if (component->IsRunning())
            Log::Guard([&] { trigger ? component->OnTrigger(other) : component->OnContact(other); });
    }
}

}  // namespace engine

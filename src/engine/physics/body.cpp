#include "engine/physics/body.h"

#include <algorithm>
#include <utility>

#include "engine/device/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {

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

    const std::vector<Ref<Collider>> before = std::exchange(touching, overlapping);
    for (const Ref<Collider>& other : overlapping) {
        if (std::ranges::find(before, other) == before.end()) {
            Tell(*circle, *other);
            Tell(*other, *circle);
        }
    }
}

void Body::OnEnable() {
    Physics::Current().Add(*this);
}

void Body::OnDisable() {
    touching.clear();
}

void Body::Tell(Collider& own, Collider& other) {
    const bool trigger = own.isTrigger || other.isTrigger;
    for (Component* component : own.object().GetAll<Component>()) {
        if (component->IsRunning())
            Log::Guard([&] { trigger ? component->OnTrigger(other) : component->OnContact(other); });
    }
}

}  // namespace engine

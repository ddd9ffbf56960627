#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Makes its object's `CircleCollider` look for contacts in every step. It does not move the object.
///
/// When the circle begins to overlap a collider on a layer that its own touches, the components of both
/// objects get `OnContact`, or `OnTrigger` if either collider is a trigger.
class Body : public Component {
public:
    void FindContacts(const std::vector<Collider*>& colliders);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether `own` is a body's circle that already touches `other`: two bodies make one contact.
    static bool HasNoticed(const Collider& own, Collider& other);
    static void Tell(Collider& own, Collider& other);

    std::vector<Ref<Collider>> touching;
};

}  // namespace engine

/*
 * Turns changes of a component's state into hook calls: `CatchUp` compares what should run with
 * what does.
 */
#include "engine/scene/component.h"

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

void Component::Destroy() {
    World::Current().Condemn(*this);
}

void Component::StartRoutine(Routine routine) {
    World::Current().Routines().Start(*this, std::move(routine));
}

void Component::CatchUp() {
    World& world = World::Current();
    if (world.HoldsHooks()) {
        heldBack = true;
        return;
    }

    if (!created && !doomed && owner->IsActiveInScene()) {
        // Set before the hook, which may itself lead back here.
        created = true;
        Log::Guard([this] { OnCreate(); });
    }

    // Worked out after `OnCreate`, which may have disabled or destroyed the component or switched
    // its object off.
    const bool shouldRun = created && enabled && !doomed && owner->IsActiveInScene();
    if (shouldRun == running)
        return;
    running = shouldRun;
    if (running && !started)
        world.QueueStart(*this);
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine

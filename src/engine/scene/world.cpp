/*
 * Drives the components' hooks and destroys objects and components. Flags on each component decide
 * which hooks it gets, and the hooks run inside Log::Guard. Destruction has two halves: Condemn
 * only notes the victim, and DestroyCondemned later runs the last hooks and then frees it. The
 * update lists hold plain pointers, so DropRetired has to clear them before a component is freed;
 * the other queues hold Refs, which simply read as empty.
 */
#include "engine/scene/world.h"

#include "engine/device/log.h"
#include "engine/device/time.h"

namespace engine {
namespace {

void ListReceivers(Object& object, std::string_view message, std::vector<Object*>& list) {
    if (object.Receives(message))
        list.push_back(&object);
    for (const auto& child : object.Children()) {
        // An inactive child hides its whole subtree, active grandchildren included.
        if (child->IsActive())
            ListReceivers(*child, message, list);
    }
}

}  // namespace

World::World() = default;

World::~World() {
    // Done here, while the lists and the routine runner still exist for the last hooks to use.
    DestroyTopLevel(true);
}

void World::Build(const std::function<void()>& build) {
    // The former value is put back afterwards, so a build nested in another does not end the outer
    // one's holding.
    const bool wasBuilding = std::exchange(building, true);
    Log::Guard(build);
    building = wasBuilding;

    // Only this build's own: a creation hook may build too, and the rest of its scene must wait for it.
    std::vector<Component*> held = FindAll<Component>(Search::All);
    // The flags are cleared for the whole list before the first CatchUp, so a build begun by a
    // creation hook finds none of these still marked.
    std::erase_if(held, [](Component* component) { return !std::exchange(component->heldBack, false); });
    for (Component* component : held)
        component->CatchUp();
}

void World::ClearScene() {
    DestroyTopLevel(false);
}

void World::RunStarts() {
    // By index: what a first-frame hook activates starts in this step too.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // The Ref is empty if the component died while queued. One that is not running is skipped
        // and leaves the queue with the rest, and the started flag stops a duplicate entry from
        // starting twice.
        if (!component || !component->running || component->started)
            continue;
        component->started = true;
        Log::Guard([component] { component->Start(); });
    }
    starting.clear();
}

void World::RunUpdates() {
    // The count is fixed first, so components enlisted during the pass wait for the next one.
    // Going by index survives the reallocation that enlisting may cause.
    for (size_t i = 0, count = updating.size(); i < count; ++i) {
        if (Component* component = updating[i]; component->running && component->started)
            Log::Guard([component] { component->Update(); });
    }
}

void World::RunAfterUpdates() {
    for (size_t i = 0, count = updatingAfter.size(); i < count; ++i) {
        if (Component* component = updatingAfter[i]; component->running && component->started)
            Log::Guard([component] { component->AfterUpdate(); });
    }
}

void World::RunPause(bool paused) {
    for (Component* component : FindAll<Component>()) {
        // Asked again for each component, because an earlier hook in this loop may have stopped
        // it.
        if (component->running)
            Log::Guard([&] { component->OnPause(paused); });
    }
}

void World::RunQuit() {
    for (Component* component : FindAll<Component>()) {
        if (component->running)
            Log::Guard([&] { component->OnQuit(); });
    }
}

void World::DestroyCondemned() {
    // The list is swapped out first: a component condemned by a last hook lands in the fresh list
    // and waits for the next call.
    for (const Ref<Component>& condemned : std::exchange(condemnedComponents, {})) {
        if (Component* component = condemned.Get()) {
            Retire(*component);
            DropRetired();
            std::erase_if(component->owner->components,
                          [component](const auto& owned) { return owned.get() == component; });
        }
    }

    std::vector<Ref<Object>> due;
    // Due sentences are moved out before anything is destroyed, since a last hook may condemn more
    // objects and so change this vector.
    std::erase_if(condemnedObjects, [&due](const Sentence& sentence) {
        const bool isDue = sentence.step <= Time::StepCount();
        if (isDue)
            due.push_back(sentence.object);
        return isDue;
    });
    if (!due.empty())
        DestroyNow(due);
}

void World::Enlist(Component& component) {
    if (component.type->updates)
        updating.push_back(&component);
    if (component.type->updatesAfter)
        updatingAfter.push_back(&component);
}

void World::Condemn(Object& object, float delay) {
    // A delay that comes to 30 steps, given in step 100, falls due in step 130.
    condemnedObjects.push_back({object, Time::StepCount() + Time::StepsIn(delay)});
}

void World::Condemn(Component& component) {
    if (std::exchange(component.doomed, true))
        return;
    // The component stays allocated until DestroyCondemned, so it can condemn itself from within
    // its own hook.
    condemnedComponents.emplace_back(component);
    component.CatchUp();
}

void World::Retire(Component& component) {
    component.doomed = true;
    component.CatchUp();
    // Clearing the flag as it is read makes the last hook run at most once, however often Retire
    // is called, and not at all for a component that was never created. Routines end after it, so
    // one started by the hook is unwound too.
    if (std::exchange(component.created, false))
        Log::Guard([&] { component.OnDestroy(); });
    routines.EndAllOf(component);
}

void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    // All last hooks run before anything is freed, so each still finds its neighbours. A hook may add to
    // what is being destroyed, hence the repeat.
    for (bool retiredAny = true; std::exchange(retiredAny, false);) {
        for (const Ref<Object>& object : objects) {
            if (!object)
                continue;
            for (Component* component : object->GetAllBelow<Component>(Search::All)) {
                // Read before Retire clears it. If the first pass retires three created components
                // and their hooks add one, the second pass retires that one, and a third finds
                // nothing and ends the loop.
                retiredAny |= component->created;
                Retire(*component);
            }
        }
    }
    DropRetired();
    for (const Ref<Object>& object : objects) {
        // Asked again, because an object listed twice, or below another in the list, may already
        // have gone.
        if (object)
            object->Detach();
    }
}

void World::DestroyTopLevel(bool keptToo) {
    // Until none is left: what a last hook creates belongs to the scene that is going.
    std::vector<Ref<Object>> objects;
    do {
        // Collected as Refs first, since detaching objects changes the root's list of children.
        objects.clear();
        for (const auto& object : root.children) {
            if (keptToo || !object->kept)
                objects.emplace_back(*object);
        }
        DestroyNow(objects);
    } while (!objects.empty());
}

void World::DropRetired() {
    const auto isRetired = [](const Component* component) { return component->doomed; };
    std::erase_if(updating, isRetired);
    std::erase_if(updatingAfter, isRetired);
}

void Broadcast(std::string_view message, const Argument& argument) {
    std::vector<Object*> receivers;
    // The receivers are listed before the first send, so an object that a handler creates or
    // activates does not get this message.
    ListReceivers(World::Current().Root(), message, receivers);
    for (Object* receiver : receivers)
        receiver->Send(message, argument);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/device/service.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// Owns every object and runs the components' hooks. `Runtime::Step` calls the phases in their order.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The hidden parent of the top-level objects.
    Object& Root() { return root; }
    RoutineRunner& Routines() { return routines; }

    /// Runs `build` with all creation hooks held back, then runs them: none sees a half-wired scene.
    void Build(const std::function<void()>& build);

    /// Destroys at once everything that is not kept across scenes.
    void ClearScene();

    void RunStarts();
    void RunUpdates();
    void RunAfterUpdates();
    void RunPause(bool paused);
    void RunQuit();
    void DestroyCondemned();

private:
    friend class Component;
    friend class Object;

    struct Sentence {
        Ref<Object> object;
        int64_t step;
    };

    bool HoldsHooks() const { return building; }
    void Enlist(Component& component);
    void QueueStart(Component& component) { starting.emplace_back(component); }
    void Condemn(Object& object, float delay);
    void Condemn(Component& component);
    void Retire(Component& component);
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyTopLevel(bool keptToo);
    void DropRetired();

    Object root{""};
    RoutineRunner routines;
    std::vector<Ref<Component>> starting;
    std::vector<Component*> updating;
    std::vector<Component*> updatingAfter;
    std::vector<Sentence> condemnedObjects;
    std::vector<Ref<Component>> condemnedComponents;
    bool building = false;
};

/// Every component of that type, in the order of the scene's tree.
template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    return World::Current().Root().GetAllBelow<T>(search);
}

/// The first component of that type on an active object, or null.
template <class T>
T* FindFirst() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// Sends a named message to every active object.
void Broadcast(std::string_view message, const Argument& argument = {});

}  // namespace engine

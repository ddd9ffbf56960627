#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/receiver_table.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Object;
class Routine;
class Transform;
class Wiring;

/// What the engine knows about one class of components.
struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;  ///< Null for a class without copies.
    std::vector<Receiver> receivers;
    bool updates = false;
    bool updatesAfter = false;

    template <class T>
    static const ComponentType& Of();

private:
    template <class T>
    static constexpr bool kKeepsUpdate = requires {
        { &T::Update } -> std::same_as<void (Component::*)()>;
    };
    template <class T>
    static constexpr bool kKeepsAfterUpdate = requires {
        { &T::AfterUpdate } -> std::same_as<void (Component::*)()>;
    };

    template <class Owner>
    void AddReceivers(void (*list)(ReceiverTable<Owner>&)) {
        ReceiverTable<Owner> table(receivers);
        list(table);
    }
};

/// A piece of behaviour on a scene object. It is made by `Object::Add`, owned by that object, and driven
/// through its hooks. An exception that leaves a hook is logged, and the step goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet usable in a constructor: set-up that needs the object belongs in `OnCreate`.
    Object& object() const { return *owner; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the scene: the state in which it gets its per-frame hooks.
    bool IsRunning() const { return running; }

    /// Removes this component alone, at the end of the step. Its per-frame hooks stop at once.
    void Destroy();

    /// Runs the routine up to its first wait, at once. It ends with this component at the latest.
    void StartRoutine(Routine routine);

    /// Names what the scene must have set and what it will send, so that a whole scene can be checked.
    virtual void Describe(Wiring&) const {}

protected:
    Component() = default;
    Component(const Component& source) : Tracked(source), type(source.type), enabled(source.enabled) {}

    /// Once, when the object is first active; for a scene's objects, after the whole scene is built.
    virtual void OnCreate() {}
    /// Each time it starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first `Update`.
    virtual void Start() {}
    /// Every step, in the order in which the components were made.
    virtual void Update() {}
    /// Every step, after all updates, routines, tweens and contacts.
    virtual void AfterUpdate() {}
    /// When a collider of its object begins to touch another. See `Body`.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnTrigger(Collider& /*other*/) {}
    /// When the application goes to the background, and when it returns.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// Just before it is destroyed, if `OnCreate` has run.
    virtual void OnDestroy() {}

private:
    friend struct ComponentType;
    friend class Body;
    friend class Object;
    friend class World;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` its state now calls for.
    void CatchUp();

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool heldBack = false;  ///< It has hooks to catch up on when the build under way ends.
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made;
        made.updates = !kKeepsUpdate<T>;
        made.updatesAfter = !kKeepsAfterUpdate<T>;
        if constexpr (requires { &T::Receivers; })
            made.AddReceivers(&T::Receivers);
        if constexpr (std::is_copy_constructible_v<T>) {
            made.copy = [](const Component& source) -> std::unique_ptr<Component> {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(source)));
            };
        }
        return made;
    }();
    return type;
}

}  // namespace engine

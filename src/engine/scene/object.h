#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether it is a fault when no component answers a named message.
enum class Delivery { Optional, Required };

/// Whether a search takes in objects that are not active in the scene.
enum class Search { Active, All };

/// A node of the scene: a name, a transform, components and children. The scene owns it; hold a `Ref`.
class Object : public Tracked {
public:
    std::string name;
    Layer layer;

    /// A new, active object at its parent's origin, or at the top level without a parent.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// The first active object of that name anywhere; "A/B" is the child B of such an A. Null when none.
    static Object* Find(std::string_view path);

    Transform& transform() { return placement; }
    const Transform& transform() const { return placement; }

    /// Null at the top level.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }

    /// The descendant at a path such as "Panel/Title", active or not. Null when none.
    Object* FindChild(std::string_view path) const;

    /// The names from the top level down, joined by slashes.
    std::string Path() const;

    /// Makes it the last child of `newParent` and keeps its local transform.
    void SetParent(Object* newParent);
    /// The same, but it stays where it is in the world.
    void SetParentInPlace(Object* newParent);

    /// Its own switch, whatever its ancestors' say.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    /// Adds a component. On an active object its `OnCreate` runs at once, unless a scene is being built.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        component->Component::type = &ComponentType::Of<T>();
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }

    /// The first component of that type on it or on its nearest ancestor that has one, or null.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetAbove<T>();
    }

    /// The components of that type on it and on its descendants, parents first.
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::Active) const {
        std::vector<T*> found;
        AppendSubtree(found, search);
        return found;
    }

    /// Copies it with its components and descendants, and makes the copy the last child of `newParent`.
    /// Handles that pointed inside the original point inside the copy.
    Object& Clone(Object* newParent) const;
    /// A copy under the same parent.
    Object& Clone() const { return Clone(Parent()); }

    /// Destroys it with its descendants at the end of the step, or of the first step after the delay.
    void Destroy(float delay = 0);

    /// Destroys it before returning. This is for editing: no hook may be running.
    void DestroyAtOnce();

    /// Its top-level ancestor outlives every later scene change.
    void KeepAcrossScenes();

    /// Runs the receiver of that name on each component that has one, active or not.
    void Send(std::string_view message, const Argument& argument = {},
              Delivery delivery = Delivery::Optional);
    bool Receives(std::string_view message) const;

private:
    friend class World;

    explicit Object(std::string name) : name(std::move(name)) {}
    Object(const Object& source);

    template <class T>
    void AppendOwn(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    template <class T>
    void AppendSubtree(std::vector<T*>& found, Search search) const {
        if (search == Search::Active && !activeInScene)
            return;
        AppendOwn(found);
        for (const auto& child : children)
            child->AppendSubtree(found, search);
    }

    void Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void ListTracked(std::vector<const Tracked*>& list) const;
    Object* FindActive(std::string_view first, std::string_view rest);
    void SpreadActivity();
    void CatchUp();

    Transform placement{*this};
    Object* parent = nullptr;  ///< For a top-level object, the world's hidden root.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInScene = true;
    bool kept = false;
};

/// A named message that waits to be sent, such as the one that ends a tween.
struct Message {
    Ref<Object> target;
    std::string name;

    /// Nothing happens when the target is gone or does not answer.
    void Send(const Argument& argument = {}) const {
        if (target && !name.empty())
            target->Send(name, argument);
    }

    bool operator==(const Message&) const = default;
};

}  // namespace engine

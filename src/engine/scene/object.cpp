/*
 * Keeps the tree of scene objects and the hooks of their components in step. Creating, cloning and
 * moving all end in `Adopt`, which links the object to its parent, then spreads the activity
 * flags, then lets components catch up on their hooks. Searches walk the same tree by name, and
 * destruction is left to the world.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/log.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// "A/B/C" as "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // Only the first slash splits; a path without one leaves the second part empty, which ends a
    // search.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

Object& ParentOrRoot(Object* parent) {
    return parent ? *parent : World::Current().Root();
}

const Receiver* FindReceiver(const ComponentType& type, std::string_view message) {
    const auto found = std::ranges::find(type.receivers, message, &Receiver::name);
    return found == type.receivers.end() ? nullptr : &*found;
}

}  // namespace

// Runs no hooks; they wait until `Adopt` has given the copy its place. Whether the original is
// kept across scenes is not copied.
Object::Object(const Object& source)
    : Tracked(source), name(source.name), layer(source.layer), active(source.active) {
    placement.CopyFrom(source.placement);
    for (const auto& component : source.components) {
        if (component->doomed)
            continue;
        // `copy` cannot be null here, because `Clone` has had `ListTracked` check the whole
        // subtree first.
        components.push_back(component->type->copy(*component));
        components.back()->owner = this;
        World::Current().Enlist(*components.back());
    }
    for (const auto& child : source.children) {
        children.emplace_back(new Object(*child));
        children.back()->parent = this;
    }
}

Object& Object::Create(std::string name, Object* parent) {
    return ParentOrRoot(parent).Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
}

Object* Object::Find(std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    return World::Current().Root().FindActive(first, rest);
}

Object* Object::FindActive(std::string_view first, std::string_view rest) {
    for (const auto& child : children) {
        if (!child->active)
            continue;
        // A match on `first` that lacks the rest does not end the search: for "A/B", an A without
        // a B is passed over, and its own descendants are searched before the next sibling.
        if (child->name == first) {
            Object* match = rest.empty() ? child.get() : child->FindChild(rest);
            // `FindChild` ignores activity, so an inactive object further down the path is turned
            // away here.
            if (match && match->activeInScene)
                return match;
        }
        if (Object* match = child->FindActive(first, rest))
            return match;
    }
    return nullptr;
}

Object* Object::FindChild(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    for (const auto& child : children) {
        // The first child of that name decides. If two are called "A" and only the second has a
        // "B", "A/B" gives null.
        if (child->name == first)
            return rest.empty() ? child.get() : child->FindChild(rest);
    }
    return nullptr;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Object::SetParent(Object* newParent) {
    // Starts at `newParent` itself, so an object cannot become its own parent either. It must come
    // before `Detach`, or the object would end up owning itself.
    for (const Object* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this)
            throw std::logic_error(Path() + " cannot become its own descendant");
    }
    ParentOrRoot(newParent).Adopt(Detach());
}

void Object::SetParentInPlace(Object* newParent) {
    // The world values are read before the move, which changes them.
    const Vec3 position = placement.WorldPosition();
    const Vec3 angles = placement.WorldAngles();
    Vec3 scale = placement.WorldScale();
    const Vec3 parentScale = ParentOrRoot(newParent).placement.WorldScale();
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. A parent scale of 0 has no
    // such answer, and gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = parentScale[axis] == 0 ? 0 : scale[axis] / parentScale[axis];

    SetParent(newParent);
    placement.SetWorldPosition(position);
    placement.SetWorldAngles(angles);
    placement.SetScale(scale);
}

void Object::SetActive(bool value) {
    if (active == value)
        return;
    active = value;
    // Under an inactive parent nothing below changes; the switch takes effect once the parent is
    // active.
    if (!parent->activeInScene)
        return;
    SpreadActivity();
    CatchUp();
}

Object& Object::Clone(Object* newParent) const {
    std::vector<const Tracked*> sources;
    ListTracked(sources);

    std::unique_ptr<Object> copy;
    {
        // The scope covers the copying alone and has ended before `Adopt` runs any hooks.
        const CloneScope scope(sources);
        copy.reset(new Object(*this));
    }
    return ParentOrRoot(newParent).Adopt(std::move(copy));
}

// Lists the subtree in the order in which the copy constructor makes its copies, and skips doomed
// components as it does.
void Object::ListTracked(std::vector<const Tracked*>& list) const {
    list.push_back(this);
    for (const auto& component : components) {
        if (component->doomed)
            continue;
        if (const Component& source = *component; !source.type->copy)
            throw std::logic_error(Path() + " cannot be cloned: it has a " + TypeName(typeid(source)));
        list.push_back(component.get());
    }
    for (const auto& child : children)
        child->ListTracked(list);
}

void Object::Destroy(float delay) {
    World::Current().Condemn(*this, delay);
}

void Object::DestroyAtOnce() {
    World::Current().DestroyNow({*this});
}

void Object::KeepAcrossScenes() {
    if (Parent())
        Parent()->KeepAcrossScenes();
    else
        kept = true;
}

void Object::Send(std::string_view message, const Argument& argument, Delivery delivery) {
    bool received = false;
    // By index: a receiver may add components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // The count was taken before the first receiver ran, so components added meanwhile miss
        // this message. The reference outlasts growth of the vector, which moves only the
        // pointers.
        Component& component = *components[i];
        if (const Receiver* receiver = FindReceiver(*component.type, message);
            receiver && !component.doomed) {
            // Set before the receiver runs, so one that throws still counts as an answer.
            received = true;
            Log::Guard([&] { receiver->run(component, argument); });
        }
    }
    if (!received && delivery == Delivery::Required)
        Log::Fault("missing receiver: " + std::string(message) + " on " + Path());
}

bool Object::Receives(std::string_view message) const {
    return std::ranges::any_of(
        components, [&](const auto& component) { return FindReceiver(*component->type, message); });
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    World::Current().Enlist(added);
    added.CatchUp();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.placement.Outdate();
    // The whole subtree gets its flags before the first hook runs, so no hook sees a half-updated
    // branch.
    adopted.SpreadActivity();
    adopted.CatchUp();
    return adopted;
}

// Runs no hooks and leaves `parent` as it was until `Adopt` sets it. A move between two active
// parents thus does not disable and enable the components.
std::unique_ptr<Object> Object::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SpreadActivity() {
    // Reads the parent's flag, so parents must be done before their children.
    activeInScene = active && parent->activeInScene;
    for (const auto& child : children)
        child->SpreadActivity();
}

void Object::CatchUp() {
    // By index: a hook may add components and children, or move a child elsewhere.
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->CatchUp();
    for (size_t i = 0; i < children.size();) {
        Object* child = children[i].get();
        child->CatchUp();
        // If a hook took this child away, its next sibling has slid into place `i`, and stepping
        // on would skip it.
        if (i < children.size() && children[i].get() == child)
            ++i;
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// The base of everything that a `Ref` can point at. It holds a slot of one table for as long as it lives.
class Tracked {
public:
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    Tracked(const Tracked& source);
    ~Tracked();

private:
    friend class Handle;
    friend class CloneScope;

    struct Slot;

    static uint32_t TakeSlot();
    static void GiveUpSlot(uint32_t slot);

    static std::vector<Slot> slots;
    static inline std::vector<uint32_t> freeSlots;

    uint32_t slot;
};

struct Tracked::Slot {
    Tracked* target = nullptr;
    uint32_t generation = 0;  ///< Grows each time the slot is given up, which outdates its handles.
    uint32_t twin = 0;        ///< Inside a `CloneScope`: the slot of the target's copy.
};

inline std::vector<Tracked::Slot> Tracked::slots{
    1};  // Slot 0 stays empty: it is what an unset handle points at.

/// While one lives, a copied handle to any of its sources points at that source's copy instead. So a
/// component needs nothing but its copy constructor to be cloned with its wiring intact.
class CloneScope {
public:
    explicit CloneScope(const std::vector<const Tracked*>& sources);
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();

    static bool IsOpen() { return open; }

private:
    static inline bool open = false;
    std::vector<uint32_t> sourceSlots;
};

/// The part of a `Ref` that does not depend on its type.
class Handle {
public:
    Handle() = default;
    Handle(const Handle& other) : slot(other.slot), generation(other.generation) {
        if (CloneScope::IsOpen())
            FollowTwin();
    }
    Handle& operator=(const Handle&) = default;

    explicit operator bool() const { return Target() != nullptr; }

protected:
    explicit Handle(const Tracked* target)
        : slot(target ? target->slot : 0), generation(Tracked::slots[slot].generation) {}

    Tracked* Target() const {
        const Tracked::Slot& entry = Tracked::slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }

    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    void FollowTwin();

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// A checked handle to an object or a component. It reads as empty once its target is destroyed, and
/// following an empty one throws instead of touching freed memory.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target) {}
    Ref(T& target) : Handle(&target) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Handle(other) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Target()); }

    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowEmpty(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
};

}  // namespace engine

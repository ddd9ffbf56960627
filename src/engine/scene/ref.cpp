/*
 * Keeps the table of slots through which handles notice that their target is gone. A tracked
 * object enters its address in a slot, and a handle remembers the slot's index and generation, so
 * giving the slot up empties its handles without having to find them.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/scene/type_name.h"

namespace engine {

Tracked::Tracked() : slot(TakeSlot()) {
    slots[slot].target = this;
}

Tracked::Tracked(const Tracked& source) : slot(slots[source.slot].twin) {
    if (slot == 0)
        slot = TakeSlot();
    slots[slot].target = this;
}

Tracked::~Tracked() {
    GiveUpSlot(slot);
}

uint32_t Tracked::TakeSlot() {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<uint32_t>(slots.size() - 1);
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

void Tracked::GiveUpSlot(uint32_t slot) {
    // A handle made at generation 2 stops matching once this is 3, even after the slot has a new
    // owner.
    slots[slot] = {.generation = slots[slot].generation + 1};
    freeSlots.push_back(slot);
}

CloneScope::CloneScope(const std::vector<const Tracked*>& sources) {
    sourceSlots.reserve(sources.size());
    for (const Tracked* source : sources) {
        // The twins are reserved before any copy is made, so sources may refer to one another in
        // any order.
        const uint32_t twin = Tracked::TakeSlot();
        Tracked::slots[source->slot].twin = twin;
        sourceSlots.push_back(source->slot);
    }
    open = true;
}

CloneScope::~CloneScope() {
    open = false;
    for (uint32_t slot : sourceSlots)
        Tracked::slots[slot].twin = 0;
}

void Handle::FollowTwin() {
    // An outdated handle is left alone, since its slot may by now belong to another source.
    if (!Target() || Tracked::slots[slot].twin == 0)
        return;
    slot = Tracked::slots[slot].twin;
    generation = Tracked::slots[slot].generation;
}

void Handle::ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("an empty reference to " + TypeName(type) + " was followed");
}

}  // namespace engine

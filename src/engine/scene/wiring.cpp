/*
 * Walks the scene's components, lets each describe its wiring to one shared checker, and collects
 * what fails as lines of text.
 */
#include "engine/scene/wiring.h"

#include <fmt/core.h>

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace engine {

std::vector<std::string> Wiring::CheckScene() {
    Wiring wiring;
    for (const Component* component : FindAll<Component>(Search::All)) {
        // Report takes the component's type and path from here, so this must be set before
        // Describe runs.
        wiring.subject = component;
        component->Describe(wiring);
    }
    return std::move(wiring.mistakes);
}

void Wiring::Sends(const Ref<Object>& target, std::string_view message) {
    // Only a missing target with an empty name passes unchecked; a target with an empty name still
    // goes to the second test.
    if (!target && !message.empty())
        Report(fmt::format("\"{}\" has no target", message));
    else if (target && !target->Receives(message))
        Report(fmt::format("{} does not receive \"{}\"", target->Path(), message));
}

void Wiring::Report(const std::string& mistake) {
    mistakes.push_back(
        fmt::format("{} on {}: {}", TypeName(typeid(*subject)), subject->object().Path(), mistake));
}

void Wiring::Need(const Handle& handle, int position) {
    if (!handle)
        Report(fmt::format("needed reference {} is empty", position));
}

}  // namespace engine

/*
 * Keeps scene builders by name and changes scenes in two stages: Load only records a request, and
 * ActivateWaiting carries it out once activation is allowed.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

void Scenes::Register(std::string name, Builder builder) {
    Current().builders[std::move(name)] = std::move(builder);
}

bool Scenes::Has(const std::string& name) {
    return Current().builders.contains(name);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Current().builders)
        names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    if (!Has(name))
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    std::shared_ptr<SceneLoad>& waiting = Current().waiting;
    // The replaced load is never built, but counts as done so that code polling it can stop.
    if (waiting)
        waiting->isDone = true;
    waiting = std::make_shared<SceneLoad>(SceneLoad{.name = name});
    return waiting;
}

void Scenes::ActivateWaiting() {
    if (!waiting || !waiting->allowActivation)
        return;
    // Taken out first, so that a Load called by a hook or a builder below queues a new request
    // which nothing here overwrites.
    const std::shared_ptr<SceneLoad> load = std::exchange(waiting, nullptr);
    World::Current().ClearScene();
    // Set between the two calls: the old scene's last hooks still read the old name, the new
    // builder reads its own.
    loadedName = load->name;
    World::Current().Build(builders.at(load->name));
    load->isDone = true;
}

}  // namespace engine

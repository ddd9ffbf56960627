/*
 * Walks the game through its scenes and counts what is alive, so that counts from before and after
 * a tour can be compared.
 */
#include "drive/scene_tour.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

int CountBelow(const engine::Object& object) {
    int count = 1;
    for (const auto& child : object.Children())
        count += CountBelow(*child);
    return count;
}

}  // namespace

SceneTour::SceneTour(Driver& game) : game(game), scenes(engine::Scenes::Names()) {}

void SceneTour::Go(int tours) {
    for (int tour = 0; tour < tours; ++tour) {
        for (const std::string& scene : scenes)
            Visit(scene);
    }
}

void SceneTour::Visit(const std::string& scene) {
    // Settle's result is dropped, so a scene that never comes to rest does not stop the tour.
    engine::Scenes::Load(scene);
    game.Settle();
}

SceneTour::Census SceneTour::Count() {
    const engine::Object& root = engine::World::Current().Root();
    // CountBelow counts the object it is given, so the root is taken off.
    return {.objects = CountBelow(root) - 1,
            .components = static_cast<int>(engine::FindAll<engine::Component>(engine::Search::All).size())};
}

}  // namespace drive

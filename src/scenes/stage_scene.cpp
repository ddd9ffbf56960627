/*
 * Builds a plain stage: the background that WorldManager names, then the bubble field.
 */
#include "core/world/world_manager.h"
#include "scenes/field.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildStage() {
    const Node ui = Node::Screen();
    ui.AddSprite("Background", WorldManager::GetBackgroundSpriteName());
    AddField(ui);
}

}  // namespace scenes

#pragma once

#include "play/stage/stage_mode_manager.h"
#include "scenes/kit/node.h"

namespace scenes {

/// What a stage shows above and below its field. Every button lies where a release does not fire.
void AddStageHud(Node hud, StageModeManager& stage);

}  // namespace scenes

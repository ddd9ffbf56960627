#include "support/play.h"

#include <fstream>

#include "core/global.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "play/field/bubble_manager.h"
#include "play/stage/stage_mode_manager.h"
#include "screens/event/event_ranking_manager.h"
#include "screens/map/stage_select_manager.h"

namespace support {
namespace {

/// Puts back what the game keeps for the length of a process, so that a test can launch it twice.
void ForgetTheLastLaunch() {
    SaveData::initFlag = true;
    ORMAccess::objCreated = DBManagerBasic::objCreated = false;
    Global::deviceId.clear();
    StageModeManager::firstClearFlag = false;
    Score::currentValueTotal = 0;
    BubbleManager::itemUseFlag = {};

    using Mode = WorldManager::Mode;
    for (const Mode mode : {Mode::Event1, Mode::Wednesday, Mode::Difficult, Mode::Normal}) {
        WorldManager::worldMode = mode;
        WorldManager::SetStageNumber(-1);
        WorldManager::SetWorldNumber(-1);
    }
    WorldManager::debugUser = false;
    BubbleManager::itemUseFlag = {};
    EventRankingManager::eventId = -1;
    StageSelectManager::firstFlag = true;
    StageSelectManager::autoNextStageOpen = false;
}

}  // namespace

drive::Driver& Play::Start(const std::string& scene) {
    game.reset();
    ForgetTheLastLaunch();
    options.game = {.dataDir = folder / "data", .configFile = folder / "settings.toml", .scene = scene};
    std::ofstream(options.game.configFile) << settings;
    game.emplace(options).Settle();
    return *game;
}

}  // namespace support

/*
 * Launches the game for a test from a clean process state. `Start` ends the game that runs, resets
 * the static state that would outlive it, writes the settings and launches again on the same data
 * folder. Unless the test asks for them, login bonuses and interstitials are taken away by
 * components that stay across scenes and look again at each update.
 */
#include "support/play.h"

#include <fstream>

#include "core/global.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "play/field/bubble_manager.h"
#include "play/stage/stage_mode_manager.h"
#include "screens/event/event_ranking_manager.h"
#include "screens/gift/login_bonus.h"
#include "screens/map/stage_select_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/google_analytics_manager.h"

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
    // The setters take no mode, so the mode is switched before each pair of calls. Normal comes
    // last and is the mode that stays.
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

    using Harrow::Android::Ad::AdManager;
    AdManager::AdTable = AdManager::oldAdTable = nullptr;
    AdManager::StartExecute = {};
    HM::GoogleAnalytics::GoogleAnalyticsManager::Forget();
}

/// Takes the login bonus out of each map before its reply can come.
class LoginBonusRemover : public engine::Component {
    void OnCreate() override { object().KeepAcrossScenes(); }

    void Update() override {
        if (!engine::Scenes::LoadedName().starts_with("StageSelect"))
            return;
        for (LoginBonus* bonus : engine::FindAll<LoginBonus>(engine::Search::All))
            bonus->object().Destroy();
    }
};

/// Takes each interstitial's slot out before its first load.
class InterstitialRemover : public engine::Component {
    void OnCreate() override { object().KeepAcrossScenes(); }

    void Update() override {
        // The loop ends once `Find` returns nothing, so it relies on `Find` passing over inactive
        // objects.
        while (engine::Object* slot = engine::Object::Find("InterstitialSlot"))
            slot->SetActive(false);
    }
};

}  // namespace

drive::Driver& Play::Start(const std::string& scene) {
    // The old game goes first, so that its shutdown cannot touch the state that is reset next.
    game.reset();
    ForgetTheLastLaunch();
    options.game = {.dataDir = folder / dataFolder, .configFile = folder / "settings.toml", .scene = scene};
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game starts.
    std::ofstream(options.game.configFile) << settings;
    game.emplace(options);
    if (!withLoginBonus)
        engine::Object::Create("LoginBonusRemover").Add<LoginBonusRemover>();
    if (!withInterstitials)
        engine::Object::Create("InterstitialRemover").Add<InterstitialRemover>();
    // The removers are in place before the game settles, so they already work during the first
    // scenes.
    game->Settle();
    return *game;
}

}  // namespace support

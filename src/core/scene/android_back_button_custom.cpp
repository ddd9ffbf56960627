/*
 * Maps the loaded scene's name to the screen one step back and passes it to `SceneManager2`; a
 * scene without an entry leaves the key without effect.
 */
#include "core/scene/android_back_button_custom.h"

#include <optional>
#include <string>

#include "core/main_manager.h"
#include "core/scene/scene_manager2.h"
#include "engine/scene/scenes.h"

namespace {

std::optional<std::string> SceneBefore(const std::string& scene) {
    if (scene == "Ranking")
        return MainManager::instance->stageSelectToRankingFlag ? "StageSelect000" : "Title";
    if (scene == "Record" || scene == "ModeSelect")
        return "Title";
    // Tested after the names above, so Ranking, Record and ModeSelect lead back even while the
    // flag is set.
    if (AndroidBackButtonCustom::EventRankingFlag)
        return std::nullopt;
    if (scene == "StageSelect000")
        return "ModeSelect";
    if (scene == "Cage")
        return "StageSelect000";
    return std::nullopt;
}

}  // namespace

void AndroidBackButtonCustom::Execute() {
    if (const auto scene = SceneBefore(engine::Scenes::LoadedName()))
        SceneManager2::instance->Load(*scene);
}

/*
 * Gives the engine a builder for each scene name. A registered builder makes a camera, then runs
 * the scene's own function between two translation passes. The names are keys: a button that loads
 * "Title" must use the same spelling, and a name may differ from its function, as Cage and
 * BuildEvent do.
 */
#include "scenes/scenes.h"

#include "core/main_manager.h"
#include "core/scene/start_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace scenes {
namespace {

void Register(const char* name, void (*build)()) {
    // The function pointer is captured by value, as the lambda outlives this call.
    engine::Scenes::Register(name, [build] {
        engine::Object::Create("Camera").Add<engine::Camera>();
        MainManager::AllSpriteTranslationJapanese();  // At a first launch this chooses the languages,
        build();
        MainManager::AllSpriteTranslationJapanese();  // and here it gives every caption the button language.
    });
}

}  // namespace

void RegisterAll() {
    Register("Boot", [] { engine::Object::Create("StartManager").Add<StartManager>(); });
    Register("Title", BuildTitle);
    Register("ModeSelect", BuildModeSelect);
    Register("StageSelect000", BuildStageSelect);
    Register("Cage", BuildEvent);
    Register("Stage", BuildStage);
    Register("Endless", BuildEndless);
    Register("ClassicTime", BuildClassicTime);
    Register("EndlessTime", BuildEndlessTime);
    Register("Blocks", BuildBlocks);
    Register("Record", BuildRecord);
    Register("Ranking", BuildRanking);
}

}  // namespace scenes

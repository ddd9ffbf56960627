/*
 * Loads the game's scenes in turn and looks for broken references, first straight after the load
 * and again once the scene has settled. A second test switches both language settings to Japanese
 * and inspects the sprites that are then in use.
 */
#include "engine/scene/wiring.h"

#include "core/main_manager.h"
#include "engine/render/atlas.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/sprite.h"
#include "support/play.h"

namespace {

using SceneWiring = support::Play;

TEST_F(SceneWiring, EverySceneNamesOnlyWhatExists) {
    Start();
    for (const std::string& scene : engine::Scenes::Names()) {
        engine::Scenes::Load(scene);
        game->Step();
        EXPECT_THAT(engine::Wiring::CheckScene(), testing::IsEmpty()) << scene << ", as built";
        game->Settle();
        EXPECT_THAT(engine::Wiring::CheckScene(), testing::IsEmpty()) << scene << ", once running";
    }
}

TEST_F(SceneWiring, EverySceneDrawsItsCaptionsInJapaneseWhenAsked) {
    Start();
    // Stored before the loop loads any scene, so that the scenes are built with the settings in
    // place.
    engine::Prefs::SetInt(MainManager::settingLanguageKey, MainManager::languageJapanese);
    engine::Prefs::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageJapanese);
    for (const std::string& scene : engine::Scenes::Names()) {
        engine::Scenes::Load(scene);
        game->Settle();
        for (const engine::Sprite* sprite : engine::FindAll<engine::Sprite>(engine::Search::All)) {
            // A sprite "title" fails if the atlas also holds "title_jp".
            const std::string japanese = std::string(sprite->Name()) + "_jp";
            EXPECT_EQ(engine::Atlas::Main().Find(japanese), nullptr) << scene << " draws " << sprite->Name();
        }
    }
}

}  // namespace

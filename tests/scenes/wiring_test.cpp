#include "engine/scene/wiring.h"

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

}  // namespace

#include "engine/scene/wiring.h"

#include "support/play.h"

namespace {

using SceneWiring = support::Play;

/// Less the buttons whose scenes are still to come.
std::vector<std::string> Mistakes() {
    std::vector<std::string> mistakes = engine::Wiring::CheckScene();
    for (const char* planned : {"Record"})
        std::erase_if(mistakes, [&](const std::string& line) {
            return line.ends_with("no scene \"" + std::string(planned) + '"');
        });
    return mistakes;
}

TEST_F(SceneWiring, EverySceneNamesOnlyWhatExists) {
    Start();
    for (const std::string& scene : engine::Scenes::Names()) {
        engine::Scenes::Load(scene);
        game->Step();
        EXPECT_THAT(Mistakes(), testing::IsEmpty()) << scene << ", as built";
        game->Settle();
        EXPECT_THAT(Mistakes(), testing::IsEmpty()) << scene << ", once running";
    }
}

}  // namespace

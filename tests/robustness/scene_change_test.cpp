#include <cstdlib>

#include "drive/scene_tour.h"
#include "support/play.h"

namespace {

using Census = drive::SceneTour::Census;

class SceneChanges : public support::Play {};

/// After a first tour, each scene must hold as many objects whenever it is visited again. Under the
/// sanitizers, `PLINKETT_SCENE_CHANGES=500` makes a long run for leaks.
TEST_F(SceneChanges, EverySceneHoldsAsManyObjectsAtEachVisit) {
    Start();
    drive::SceneTour tour(*game);
    tour.Go(1);
    ASSERT_GT(tour.Length(), 10);
    std::vector<Census> first;
    for (const std::string& scene : tour.Scenes()) {
        tour.Visit(scene);
        first.push_back(drive::SceneTour::Count());
    }

    const char* changes = std::getenv("PLINKETT_SCENE_CHANGES");
    tour.Go(changes ? std::atoi(changes) / tour.Length() : 1);
    for (size_t index = 0; index < tour.Scenes().size(); ++index) {
        tour.Visit(tour.Scenes()[index]);
        const Census now = drive::SceneTour::Count();
        EXPECT_EQ(now.objects, first[index].objects) << tour.Scenes()[index];
        EXPECT_EQ(now.components, first[index].components) << tour.Scenes()[index];
    }
}

}  // namespace

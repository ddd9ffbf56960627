/*
 * Checks the arithmetic behind points, transforms, speeds and the camera's viewport, with cases
 * chosen so that a mix-up of spaces, bounds or axes changes the result. Vectors are compared by
 * distance, because rotations leave small rounding errors.
 */
#include <glm/geometric.hpp>

#include <climits>

#include "framework/basic/geometry/speed_per_time.h"
#include "framework/basic/geometry/transform.h"
#include "framework/basic/geometry/vector.h"
#include "framework/basic/scene/camera.h"
#include "support/engine_test.h"

namespace {

using engine::Object;
using engine::Vec3;
using Harrow::Point;
using Harrow::TransformCustom;
using Geometry = support::EngineTest;

testing::Matcher<Vec3> IsNear(Vec3 expected) {
    return testing::Truly([expected](Vec3 value) { return glm::distance(value, expected) < 1e-3f; });
}

TEST_F(Geometry, PointsCutTowardZeroAndHashWithWrapAround) {
    EXPECT_EQ(Harrowmere::Basic::Vector::ToPoint({2.9f, -2.9f}).ToString(), "(2, -2)");
    EXPECT_EQ((Point{3, -4}.GetHashCode()), -8);
    // Both coordinates are positive but the hash is negative: the sum must wrap round instead of
    // being undefined on overflow.
    EXPECT_EQ((Point{INT_MAX, 1}.GetHashCode()), -2);
    EXPECT_TRUE(Point::One().Equals(Point{1, 1}));
    EXPECT_FALSE(Point::One().Equals(1));
}

TEST_F(Geometry, ChangingOneAxisKeepsTheOthersInTheSameSpace) {
    Object& parent = Object::Create("Parent");
    parent.transform().SetPosition({10, 20, 0});
    // The quarter turn points the parent's x axis along the world's y, so local and world setters
    // give different places.
    parent.transform().SetAngles({0, 0, 90});
    engine::Transform& child = Object::Create("Child", &parent).transform();

    // Sets the local x: one unit along the turned axis leads from (10, 20) to (10, 21). The calls
    // on the other class below work in world space.
    Harrowmere::Basic::Transform::SetPositionX(child, 1);
    EXPECT_THAT(child.WorldPosition(), IsNear({10, 21, 0}));
    TransformCustom::SetPositionX(child, 1);
    TransformCustom::AddPositionY(child, 2);
    EXPECT_THAT(child.WorldPosition(), IsNear({1, 23, 0}));
    TransformCustom::SetEulerAnglesX(child, 30);
    EXPECT_THAT(child.WorldAngles(), IsNear({30, 0, 90}));
    TransformCustom::AddLocalScaleY(child, 0.5f);
    EXPECT_THAT(child.Scale(), IsNear({1, 1.5f, 1}));
}

TEST_F(Geometry, ASpeedsRangeIsSymmetricAndAnEmptyOneAdoptsItsFirstValue) {
    Harrow::SpeedPerTime back(2, -4);
    // A distance of -4 in 2 seconds is -2 a second, or -2 / 60 a frame.
    EXPECT_FLOAT_EQ(back.Speed(), -2.0f / 60);
    EXPECT_TRUE(back.RangeDistance(4));
    // The bound itself belongs to the range unless the second argument is false.
    EXPECT_FALSE(back.RangeDistance(4, false));
    EXPECT_FALSE(back.RangeDistance(-4.5f));
    EXPECT_FALSE(back.RangeTime(3));

    Harrow::SpeedPerTime unset;
    // The empty range becomes 3 here, and the same 3 then fails, as the bound is left out. From
    // then on -2.5 lies inside and 3.5 outside.
    EXPECT_FALSE(unset.RangeDistance(3, false));
    EXPECT_TRUE(unset.RangeDistance(-2.5f, false));
    EXPECT_FALSE(unset.RangeDistance(3.5f));
}

TEST_F(Geometry, TheDesignIsCentredBetweenBars) {
    // The design is 9 by 16. On 1080 by 2340 it takes 1920 / 2340 = 0.8205 of the height, with
    // half the rest, 0.0897, below it; on 1536 by 2048 it takes 1152 / 1536 = 0.75 of the width.
    const std::pair<engine::Vec2, engine::Rect> cases[] = {{{1080, 2340}, {0, 0.0897f, 1, 0.8205f}},
                                                           {{1536, 2048}, {0.125f, 0, 0.75f, 1}},
                                                           {{1080, 1920}, {0, 0, 1, 1}}};
    const engine::Camera& camera = Object::Create("Camera").Add<engine::Camera>();
    for (const auto& [screen, expected] : cases) {
        engine::Application::SetScreenSize(screen);
        Harrow::CameraCustom::Aspect::AdjustAspect(&camera.object());
        EXPECT_THAT(Vec3(camera.viewport.Min(), 0), IsNear({expected.Min(), 0})) << screen.y;
        EXPECT_THAT(Vec3(camera.viewport.Size(), 0), IsNear({expected.Size(), 0})) << screen.y;
    }
}

}  // namespace

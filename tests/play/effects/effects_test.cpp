/*
 * Steps the engine's runtime by hand and checks three effects on an object: a swinging motion, a
 * combo picture that pops and fades, and the merging of several meshes into one. Times are counted
 * in steps, sixty to the second. The tests compare positions, alpha and drawn vertices after a
 * known number of steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "play/effects/breath_move.h"
#include "play/effects/effect.h"
#include "play/effects/mesh_merger.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

class Effects : public testing::Test {
protected:
    void Step(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Step();
    }

    // Must stay above object, whose initialiser already creates an object in the running engine.
    engine::Runtime runtime;
    Object& object = Object::Create("Subject");
};

TEST_F(Effects, ABreathWaitsThenSwingsOnlyItsOwnAxesAndWrapsItsPhase) {
    object.transform().SetPosition({10, 20, 30});
    auto& breath = object.Add<BreathMove>();
    // Just under 30 steps, which last 0.5 s, so the position is still untouched when it is first
    // checked.
    breath.startTime = 0.49f;
    breath.posMoveRadius = {4, 4, 0};
    breath.posMoveSpeed = {0.5f, 0, 1};
    Step(30);
    EXPECT_EQ(object.transform().Position(), Vec3(10, 20, 30));

    // Moved after the start to tell the axes apart. x swings about the 10 it began with. y has a
    // radius but no speed and is left at 7. z has a speed but no radius and is put back to 30.
    object.transform().SetPosition({0, 7, 7});
    Step(60);
    // 60 steps are one second, and at speed 0.5 the phase is 0.5.
    EXPECT_NEAR(object.transform().Position().x, 10 + 4 * std::sin(0.5f), 1e-3);
    EXPECT_EQ(object.transform().Position().y, 7);
    EXPECT_EQ(object.transform().Position().z, 30);

    // 189 moving steps give a phase of 189 / 60 * 0.5 = 1.575, where the sine is almost 1 and x is
    // 10 + 4. One step later the phase has wrapped and x is at the other end, 10 - 4.
    Step(129);
    EXPECT_NEAR(object.transform().Position().x, 14, 1e-3);
    Step(1);
    EXPECT_NEAR(object.transform().Position().x, 6, 1e-3);
}

TEST_F(Effects, AComboPopsInTheHighestLevelReachedAndThenFades) {
    auto& effect = object.Add<Effect>();
    effect.effectLevel = {{2, "spark"}, {5, "glow"}, {10, "rays"}};
    effect.sprite = object.Add<engine::Sprite>();
    // The fade takes 0.25 s, or 15 steps.
    effect.color = object.Add<engine::ColorTween>(engine::kWhite, engine::kWhite.WithAlpha(0), 0.25f);

    // A level counts from its own number on: 4 still gives "spark" and 5 gives "glow". Below the
    // lowest level there is no picture.
    const std::pair<int, const char*> cases[] = {{1, ""},     {2, "spark"}, {4, "spark"}, {5, "glow"},
                                                 {9, "glow"}, {10, "rays"}, {99, "rays"}};
    for (const auto& [combo, name] : cases) {
        effect.TweenEffect(combo);
        EXPECT_EQ(effect.sprite->Name(), name) << combo;
        Step(10);
    }
    // With the 10 steps of the last round this is 25 after the last combo, and the picture is
    // still opaque. After 55 it has faded and is back at its plain scale.
    Step(15);
    EXPECT_EQ(effect.sprite->Alpha(), 1);
    Step(30);
    EXPECT_EQ(object.transform().Scale(), Vec3(1));
    EXPECT_EQ(effect.sprite->Alpha(), 0);
}

TEST_F(Effects, MergedMeshesAreOneDrawInWhichEachPartFollowsItsObject) {
    const auto triangle =
        std::make_shared<engine::Mesh>(engine::Mesh{.vertices = {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}},
                                                    .uv = {{0, 0}, {1, 0}, {0, 1}},
                                                    .triangles = {0, 1, 2}});
    std::vector<engine::Component*> parts;
    for (const char* picture : {"spark", "glow"}) {
        Object& part = Object::Create(picture);
        part.Add<engine::MeshRenderer>().material = engine::Atlas::Main().Find(picture);
        auto& filter = part.Add<engine::MeshFilter>();
        filter.mesh = triangle;
        parts.push_back(&filter);
    }
    object.Add<MeshMerger>().Regist(parts);
    const auto& skin = *object.Get<engine::SkinnedMeshRenderer>();
    // The second part's indices are moved up by the three vertices of the first: 0, 1, 2 become 3,
    // 4, 5.
    EXPECT_THAT(skin.mesh->triangles, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(skin.material, engine::Atlas::Main().Find("spark"));

    // Moved after the merge, to show that the vertices still follow their part. 0.2 is twice the
    // triangle's side of 0.1, hence the two sides expected below.
    parts[1]->transform().MoveTo({0.2f, 0});
    engine::GlyphCache glyphs({});
    engine::Canvas canvas(glyphs);
    const engine::View view = engine::Camera::MainView();
    canvas.Begin({{480, 854}, {480, 854}});
    canvas.Place(object.transform().LocalToWorld(), view, view.area, 1);
    skin.Draw(canvas);

    EXPECT_EQ(canvas.Batches().size(), 1u);
    const auto& drawn = canvas.Vertices();
    ASSERT_EQ(drawn.size(), 6u);
    // The side is measured on the canvas, so the check does not depend on the camera's scale.
    const float side = drawn[1].position.x - drawn[0].position.x;
    EXPECT_GT(side, 0);
    EXPECT_NEAR(drawn[3].position.x - drawn[0].position.x, 2 * side, 1e-3);
}

}  // namespace

/*
 * Builds small object trees under one root and checks the helpers that copy, search, hide, measure
 * and arrange them. Rectangles are given as left, top, width and height with y pointing up, so a
 * bottom edge is top minus height. The layout tests first place sprites by their centres, then
 * compare the edges after sorting.
 */
#include <gtest/gtest.h>

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/widgets/drag_camera.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/legacy/layout.h"
#include "framework/legacy/material.h"
#include "framework/legacy/measure.h"
#include "framework/legacy/object_tag.h"
#include "framework/legacy/objects.h"
#include "framework/legacy/subtree.h"

namespace UtilityOld {
namespace {

using engine::Object;
using engine::Vec2;

class LegacyScene : public testing::Test {
protected:
    static Object& AddSprite(Object& parent, std::string name, Vec2 position = {0, 0}, Vec2 size = {1, 1}) {
        Object& object = Object::Create(std::move(name), &parent);
        object.transform().MoveTo(position);
        object.Add<engine::Sprite>().size = size;
        return object;
    }

    // Members are built in order of declaration, so the runtime exists before root is created.
    engine::Runtime runtime;
    Object& root = Object::Create("Root");
};

TEST_F(LegacyScene, ADestroyedObjectLeavesItsParentAtOnce) {
    Object& source = AddSprite(root, "Row");
    // A Ref turns empty once its object is gone, which lets the test watch the copy after Destroy.
    // Until the next step the object still lives, but already without its parent and under another
    // name.
    const engine::Ref<Object> copy = CopyTransform(&source.transform())->object();
    EXPECT_EQ(copy->Path(), "Root/Row");
    Destroy(copy.Get());
    EXPECT_EQ(copy->Path(), "DestroyObject");
    // The copied source is dropped along with the null, so it does not outlast the copying either.
    EXPECT_TRUE(ListCrean<Object>({source, nullptr}).empty());
    runtime.Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(LegacyScene, EachSearchHasItsOrder) {
    Object& a = AddSprite(root, "A");
    Object& inner = AddSprite(a, "B");
    Object& b = AddSprite(root, "B");
    a.Add<ObjectTag>("row");
    inner.Add<ObjectTag>("row");
    b.Add<ObjectTag>("title");
    // This search lists children before their parent, the tag search lists parents first, and the
    // search by name goes down into A before it looks at root's own "B".
    EXPECT_EQ(GetAllChildren(&root), (ObjectList{&inner, &a, &b}));
    EXPECT_EQ(GetGlobalTagChildren(&root, "row"), (ObjectList{&a, &inner}));
    EXPECT_EQ(GetGlobalChild(&root, "B"), &inner);
    EXPECT_FALSE(GetAllChildren(nullptr));
}

TEST_F(LegacyScene, VisibleBringsBackAllButMeshes) {
    Object& leaf = AddSprite(root, "Leaf");
    const auto& box = leaf.Add<engine::BoxCollider>(Vec2(1));
    const auto& area = root.Add<engine::HitArea>(Vec2(1));
    const auto* mesh = CreateTextureMaterial("Mesh", &leaf).Get<engine::MeshRenderer>();
    // Reads the switches anew on each call, since both Invisible and Visible change them. The hit
    // area sits on root itself, so the starting object is covered too.
    const auto switches = [&] {
        return std::vector{leaf.Get<engine::Sprite>()->IsEnabled(), box.IsEnabled(), area.IsEnabled(),
                           mesh->IsEnabled()};
    };
    Invisible(&root);
    EXPECT_EQ(switches(), (std::vector{false, false, false, false}));
    Visible(&root);
    EXPECT_EQ(switches(), (std::vector{true, true, true, false}));
}

TEST_F(LegacyScene, ABoxComesToDragTheNearestCamera) {
    auto& camera = Object::Create("Camera", &root).Add<engine::DragCamera>();
    Object& row = AddSprite(root, "Row");
    row.Add<engine::BoxCollider>(Vec2(4, 2));
    // The row has a collider but no hit area; the call adds one with the collider's size and ties
    // it to the camera found under root.
    SetDragCamera(&root, &row);
    const auto* area = row.Get<engine::HitArea>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->scroller.Get(), &camera);
    EXPECT_EQ(area->size, Vec2(4, 2));
}

TEST_F(LegacyScene, AnExtentPrefersBoxesAndAColumnPrefersWhatIsShown) {
    AddSprite(root, "Plain", {2, 8}, {4, 4});
    AddSprite(root, "Boxed", {4, 10}, {1, 20}).Add<engine::BoxCollider>(Vec2(4, 4));
    // Plain spans x 0 to 4 and y 6 to 10. Boxed counts by its 4 by 4 collider, x 2 to 6 and y 8 to
    // 12, not by its sprite. Together they give left 0, top 12, width 6, height 6.
    EXPECT_EQ(GetObjectRect(&root), (TopRect{0, 12, 6, 6}));
    // The column goes by sprites instead: the widest is 4, and the heights add up to 4 + 20 = 24.
    // Boxed's sprite reaches down to 10 - 10 = 0.
    EXPECT_EQ(GetObjectVerticalSize(&root), Vec2(4, 24));
    EXPECT_EQ(GetObjectBottomPosition(&root), 0);
    root.transform().MoveTo({0, 3});
    EXPECT_EQ(GetObjectBottomPosition(&root), 3);
    EXPECT_EQ(GetObjectRect(nullptr), TopRect{});
}

TEST_F(LegacyScene, ALabelIsMeasuredFromItsPivot) {
    root.Add<engine::Label>("Score").pivot = engine::Pivot::BottomRight;
    // With a bottom right pivot the text lies up and left of the origin, so two edges are 0
    // whatever size the font gives.
    const TopRect rect = GetUILabelObjectRect(&root);
    EXPECT_FALSE(rect.IsEmpty());
    EXPECT_FLOAT_EQ(rect.Right(), 0);
    EXPECT_FLOAT_EQ(rect.Bottom(), 0);
}

TEST_F(LegacyScene, AColumnHangsFromItsBackgroundsTopEdge) {
    Object& background = AddSprite(root, "Background", {0, 0}, {8, 20});
    Object& low = AddSprite(root, "partition", {1, -4}, {8, 3});
    Object& high = AddSprite(root, "OldPartition", {0, 4}, {8, 2});
    // The background's top is 0 + 20 / 2 = 10. Partitions are taken from the highest down, not in
    // order of creation: high fills 10 to 8 and low 8 to 5. Their x stays, and the background
    // shrinks to 2 + 3 = 5 under the same top edge.
    SetVerticalSort(&root);
    EXPECT_EQ(GetObjectRect(&high), (TopRect{-4, 10, 8, 2}));
    EXPECT_EQ(GetObjectRect(&low), (TopRect{-3, 8, 8, 3}));
    EXPECT_EQ(GetObjectRect(&background), (TopRect{-4, 10, 8, 5}));
    EXPECT_EQ(high.name, "Partition_1");
    EXPECT_EQ(low.name, "Partition_2");

    // Here the list's order counts, not the height: low starts at 10 and high at 10 - 3 = 7. The
    // null and the background itself take up no room.
    SortOgjectPivotTop(&background, {&background, &low, nullptr, &high});
    EXPECT_EQ(GetObjectRect(&low).y, 10);
    EXPECT_EQ(GetObjectRect(&high).y, 7);
}

TEST_F(LegacyScene, ARowIsCentredOnAScaledParent) {
    root.transform().SetScale({2, 2, 1});
    Object& background = AddSprite(root, "Background", {7, 0});
    Object& left = AddSprite(root, "Left", {-1, 0}, {3, 1});
    Object& right = AddSprite(root, "Right", {1, 0}, {1, 2});
    // The scale doubles the widths to 6 and 2, so the row runs from -4 to 4. The background,
    // wherever it was, is centred behind it with the tallest height, 2 * 2 = 4.
    SetHorizontalSortDouble(&root);
    EXPECT_EQ(GetObjectRect(&background), (TopRect{-4, 2, 8, 4}));
    EXPECT_EQ(GetObjectRect(&right).Right(), 4);
    EXPECT_EQ(GetObjectRect(&left).x, -4);
}

}  // namespace
}  // namespace UtilityOld

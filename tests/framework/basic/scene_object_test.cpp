/*
 * Checks the helpers that destroy, clone and create scene objects, and the hooks that send them
 * messages. Objects are held through handles that turn empty once the object is gone, so a test
 * can tell when it really leaves the scene.
 */
#include "framework/basic/scene/scene_object.h"

#include "engine/widgets/sprite.h"
#include "framework/basic/call_method.h"
#include "support/debug_log.h"
#include "support/engine_test.h"

namespace {

using engine::Object;
using Handle = engine::Ref<Object>;
using Harrow::SceneObjectCustom;
using Harrowmere::Basic::SceneObject;
using SceneObjects = support::EngineTest;

TEST_F(SceneObjects, ADestroyedOneLeavesItsListAtOnceAndTheSceneAfterTheDelay) {
    Object& list = Object::Create("List");
    const Handle row = Listening("Row", &list, {3, 4});
    const engine::Sprite& sprite = row->Add<engine::Sprite>("white");
    const Handle plain = Object::Create("Plain", &list);
    SceneObject::Destroy(nullptr);
    // Two seconds are 120 frames: the row outlives 119 and goes with the next. Until then it is
    // renamed, taken out of its list, switched off and shrunk to nothing, so it can't be seen or
    // found there.
    SceneObjectCustom::Destroy(row, 2);
    SceneObjectCustom::Destroy(plain);

    EXPECT_EQ(row->Path(), "__DestroySceneObject");
    EXPECT_FALSE(row->IsActive());
    EXPECT_EQ(row->transform().Position() + row->transform().Scale(), engine::Vec3(0));
    EXPECT_EQ(sprite.Name(), "");
    // Without a delay the object keeps its name and parent until the next step removes it.
    EXPECT_EQ(Object::Find("List/Plain"), plain.Get());
    Step(119);
    EXPECT_TRUE(row);
    EXPECT_FALSE(plain);
    Step();
    EXPECT_FALSE(row);

    engine::Application::SetEditing(true);
    const Handle edited = list;
    // While editing, the delay is ignored and the object goes at once, without a step.
    SceneObject::Destroy(edited, 2);
    EXPECT_FALSE(edited);
}

TEST_F(SceneObjects, CopiesGoUnderTheGivenParentOrBesideTheirSource) {
    Object& shelf = Object::Create("Shelf");
    Object& row = Listening("Row", &Object::Create("List"));
    // An empty handle as parent puts the copy beside its source, and the copy keeps the plain
    // name.
    EXPECT_EQ(SceneObjectCustom::Clone(row, Handle()).Path(), "List/Row");
    EXPECT_EQ(SceneObjectCustom::Clone(row, &shelf.transform()).Path(), "Shelf/Row");

    std::vector<Handle> objects{row, nullptr, Object::Create("Bare")};
    // Replaces the entries of the list with their copies and returns only the components found, so
    // the null and the bare object add nothing to the result.
    const auto listeners = SceneObject::GetCloneBaseList<Listener>(objects, shelf);
    EXPECT_EQ(objects[0]->Path(), "Shelf/Row");
    EXPECT_THAT(listeners, testing::Optional(testing::ElementsAre(objects[0]->Get<Listener>())));
    EXPECT_FALSE(SceneObject::GetCloneBaseList<engine::Sprite>(objects, shelf));
}

TEST_F(SceneObjects, OneFromATemplateIsNamedAfterIt) {
    support::DebugLog log;
    engine::Resources::AddTemplate("effects/Spark", []() -> Object& { return Object::Create("Unnamed"); });
    // The name comes from the last part of the path and replaces the one the template gave.
    EXPECT_EQ(SceneObject::CreateFromResources("effects/Spark")->name, "Spark");
    EXPECT_EQ(SceneObject::CreateFromResources("effects/Smoke"), nullptr);
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::EndsWith("\nPath : effects/Smoke")));
}

TEST_F(SceneObjects, HooksSendTheirTextAndSkipWhatIsNotWired) {
    Object& target = Listening("A");
    // Only the first and the last are sent, the last with an empty text; no method name, no target
    // or an unknown method are passed over quietly.
    const std::vector<Harrow::CallMethod> hooks{
        {target, "Say", "hello"}, {target, ""}, {nullptr, "Say"}, {target, "Unknown"}, {target, "Say"}};
    CallAll(hooks);
    // A text given to the call is sent in place of the hook's own.
    hooks[0].Call("instead");
    EXPECT_EQ(TakeNotes(), (Lines{"A:hello", "A:", "A:instead"}));
}

}  // namespace

/*
 * Runs one scenario over several singleton bases, which differ in whether a surplus copy takes its
 * object along, whether the first outlives its scene, and what is logged when none exists. Two
 * further tests cover finding a copy before it has been created fully and the base that makes its
 * own instance.
 */
#include "framework/basic/singleton.h"

#include "framework/basic/scene/unique_scene_object.h"
#include "support/debug_log.h"
#include "support/engine_test.h"

namespace samples {

// The type names appear in the expected log texts, for SelfMade with its namespace, so renaming or
// moving these changes what the tests must compare.
struct Plain : Harrow::Singleton<Plain> {};
struct Kept : Harrow::SingletonDontDestroy<Kept> {};
struct Found : Harrowmere::Behaviour::Singleton::ComponentSingleton<Found> {};
struct FoundAndKept : Harrowmere::Behaviour::Singleton::DontDestroySingleton<FoundAndKept> {};
struct SelfMade : BehaviourSingleton<SelfMade> {
    bool isSetUp = false;
    void Init() override { isSetUp = true; }
};

}  // namespace samples

namespace {

using engine::Object;
using engine::Ref;

class Singletons : public support::EngineTest {
protected:
    struct Rules {
        bool secondKeepsItsObject;
        bool outlivesScene;
        std::string whenMissing;
    };

    template <class T>
    void Check(const Rules& rules) {
        SCOPED_TRACE(rules.whenMissing);
        EXPECT_EQ(T::Instance(), nullptr);
        EXPECT_EQ(log.Take(), Lines{rules.whenMissing});

        // Held by handles, because the surplus component, and for some bases its object too, is
        // destroyed during the step.
        const Ref<T> first = Object::Create("First").Add<T>();
        const Ref<Object> other = Object::Create("Second");
        const Ref<T> second = other->Add<T>();
        // The surplus copy is already stopped when it is added; its removal waits for the step.
        EXPECT_FALSE(second->IsRunning());
        Step();
        EXPECT_EQ(T::Instance(), &*first);
        EXPECT_FALSE(second);
        EXPECT_EQ(bool(other), rules.secondKeepsItsObject);

        engine::World::Current().ClearScene();
        const Ref<T> next = Object::Create("Next").Add<T>();
        Step();
        // Only the chosen handle is followed: the first is gone if it doesn't outlive the scene,
        // and the next is gone as a surplus copy if it does.
        EXPECT_EQ(T::Instance(), rules.outlivesScene ? &*first : &*next);
    }

    support::DebugLog log;
};

TEST_F(Singletons, TheFirstCopyWinsUnderEachBasesRules) {
    Check<samples::Plain>({false, false, "Plain is not exist."});
    Check<samples::Kept>({false, true, "Kept is not exist."});
    Check<Harrow::UniqueSceneObject>({false, false, "UniqueSceneObject is not exist."});
    Check<samples::Found>({true, false, "Foundは存在しません。"});
    Check<samples::FoundAndKept>({false, true, "FoundAndKeptは存在しません。"});

    // Relies on the instance that the check of Kept left behind, which has outlived the scenes
    // cleared since.
    EXPECT_TRUE(samples::Kept::Instance()->ClaimInstance()) << "a repeated claim is not a new one";
    EXPECT_TRUE(samples::Kept::Instance()->IsRunning());
}

TEST_F(Singletons, OnlyTheSearchingBasesFindACopyBeforeItIsCreated) {
    // Inside the build the components exist but have not yet claimed their place, so only a base
    // that searches the scene finds one.
    engine::World::Current().Build([] {
        Object& object = Object::Create("Managers");
        object.Add<samples::Plain>();
        const auto* found = &object.Add<samples::Found>();
        EXPECT_EQ(samples::Plain::Instance(), nullptr);
        EXPECT_EQ(samples::Found::Instance(), found);
    });
}

TEST_F(Singletons, ASelfMadeOneIsMadeOnceAndLeavesOtherCopiesAlone) {
    const samples::SelfMade* made = samples::SelfMade::instance();
    EXPECT_TRUE(made->isSetUp);
    EXPECT_EQ(log.Take(), Lines{"Awaking: Temp Instance of samples::SelfMade"});

    const Ref<samples::SelfMade> second = Object::Create("Second").Add<samples::SelfMade>();
    Step();
    // A copy that is not the instance is neither removed nor set up.
    EXPECT_FALSE(second->isSetUp);
    EXPECT_EQ(samples::SelfMade::instance(), made);

    made->object().Destroy();
    Step();
    // With the made one gone, the call takes over the remaining copy instead of making another,
    // and sets it up at that moment.
    EXPECT_EQ(samples::SelfMade::instance(), second.Get());
    EXPECT_TRUE(second->isSetUp);
}

}  // namespace

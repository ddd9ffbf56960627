/*
 * Checks when hooks, routines and handles come to life and end, by having probes write into one
 * shared list. A Probe notes the hook's name and then runs an action a test may have given for it,
 * which lets a test create objects or throw from within a hook. TakeNotes empties the list, so a
 * test can drop the notes of its setup first. Time moves only through Step, and loads and
 * destructions take effect there.
 */
#include <map>

#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Actions = std::map<std::string, std::function<void()>>;

/// Notes each of its hooks, then runs the action given for it.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& notes, Actions actions) : notes(notes), actions(std::move(actions)) {}

private:
    void Note(const std::string& hook) {
        // Noted before the action runs, so the note is there even when the action throws.
        notes.push_back(object().name + ":" + hook);
        // Asked first because indexing would insert an empty function, and calling that throws.
        if (actions.contains(hook))
            actions[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void AfterUpdate() override { Note("after"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    // A reference to the fixture's list, so that the order across several probes is kept.
    std::vector<std::string>& notes;
    Actions actions;
};

class LifetimeTest : public support::EngineTest {
protected:
    Probe& Probed(std::string name, Actions actions = {}, Object* parent = nullptr) {
        return Object::Create(std::move(name), parent).Add<Probe>(notes, std::move(actions));
    }

    // The parameters are taken by value because the routine goes on after the caller's arguments
    // are gone.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    // The routine's own copy of the token lives as long as the routine, so the use count tells
    // whether it has been unwound. The number in it counts how often the routine was resumed.
    static Routine Hold([[maybe_unused]] std::shared_ptr<int> token) {
        for (;; ++*token)
            co_await NextStep();
    }

    static Routine FailLater() {
        // Waits first so that the exception comes out of a later step and not out of StartRoutine.
        co_await NextStep();
        throw std::runtime_error("in a routine");
    }
};

TEST_F(LifetimeTest, AStepRunsItsPhasesInOrder) {
    Object& button = Listening("button");
    button.Add<HitArea>(Vec2(1, 1));
    button.Add<CircleCollider>(1.0f);
    button.Add<Body>();
    Object::Create("wall").Add<BoxCollider>(Vec2(1, 1));
    // Lets the default layer touch itself. The button and the wall stand at the same place, so
    // they meet in the first step.
    Physics::LetTouch({}, {});
    Probe& a = Probed("a");
    Probed("b");
    Scenes::Register("Next", [&] { notes.push_back("built"); });
    // Drops the create and enable notes, which were written as the probes were added.
    TakeNotes();

    // The requests are made in an order unlike the expected one, so the notes show the order of
    // the phases. Although a is told to destroy itself here, it still runs its whole step, and the
    // routine started on it afterwards does too. The new scene is built after the old one has been
    // destroyed.
    Scenes::Load("Next");
    a.object().Destroy();
    a.StartRoutine(NoteAfter(EndOfStep(), "end of step"));
    // With a time of 0 the tween completes within this same step.
    Tween::ScaleTo(button, {.x = 2}, {.time = 0, .onComplete = {button, "Done"}});
    a.StartRoutine(NoteAfter(NextStep(), "routine"));
    Input::Queue(Touch{});
    Application::Post([&] { notes.push_back("posted"); });
    Step();

    EXPECT_EQ(notes, (Lines{"posted", "button:down", "a:start", "b:start", "a:update", "b:update", "routine",
                            "button:done", "button:contact wall", "a:after", "b:after", "end of step",
                            "a:disable", "a:destroy", "b:disable", "b:destroy", "built"}));
}

TEST_F(LifetimeTest, CreationHooksWaitForTheWholeSceneAndForActivation) {
    Ref<Object> hidden;
    Resources::AddTemplate("Made", [&]() -> Object& { return Probed("made").object(); });
    Scenes::Register("Scene", [&] {
        // By the time this hook runs the scene is already built, so the new object gets its own
        // create and enable at once, in the middle of a's creation.
        Probed("a", {{"create", [] { Resources::Instantiate("Made"); }}});
        hidden = Probed("hidden").object();
        // Switched off while the scene is still being built, so none of its hooks run until it is
        // activated.
        hidden->SetActive(false);
        Probed("b");
        notes.push_back("built");
    });
    Scenes::Load("Scene");
    Step();
    EXPECT_EQ(TakeNotes(),
              (Lines{"built", "a:create", "made:create", "made:enable", "a:enable", "b:create", "b:enable"}));

    // Creation happens once, at the first activation, while enable and disable follow every
    // change.
    hidden->SetActive(true);
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(TakeNotes(), (Lines{"hidden:create", "hidden:enable", "hidden:disable", "hidden:enable"}));
    Step(2);
    EXPECT_EQ(std::ranges::count(notes, "hidden:start"), 1);
    EXPECT_EQ(std::ranges::count(notes, "hidden:update"), 2);
}

TEST_F(LifetimeTest, HandlesEmptyAtTheEndOfTheStepAndStayEmpty) {
    const Ref<Object> parent = Object::Create("parent");
    // The child goes because of its parent as well, yet its destroy hook must still find the
    // parent's handle filled.
    const Ref<Probe> child = Probed("child", {{"destroy", [parent] { EXPECT_TRUE(parent); }}}, parent.Get());
    const Ref<Object> later = Object::Create("later");
    child->object().Destroy();
    parent->Destroy();
    parent->Destroy();
    // 0.2 s run out in the twelfth step, so the object is still there after 11 and gone after one
    // more.
    later->Destroy(0.2f);
    EXPECT_TRUE(child);

    Step(11);
    EXPECT_EQ(std::ranges::count(notes, "child:destroy"), 1);
    // New objects may be put where the old ones were, and the old handles must not come to mean
    // them.
    for (int i = 0; i < 3; ++i)
        Object::Create("takes a freed slot");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->object(), std::logic_error);
    EXPECT_TRUE(later);
    Step();
    EXPECT_FALSE(later);
}

TEST_F(LifetimeTest, AHeldLoadLetsTheOldSceneRunAndSparesOnlyKeptObjects) {
    // The second load replaces this one before a step is run, so building it fails the test.
    Scenes::Register("Overtaken", [] { FAIL(); });
    Scenes::Register("Next", [] {});
    // Whatever the old scene creates while it is being destroyed has to go with it.
    const Ref<Probe> old = Probed("old", {{"destroy", [] { Object::Create("debris"); }}});
    const Ref<Object> kept = Object::Create("kept");
    // Asked of the child, this keeps the whole tree: "kept" is still found as its parent after the
    // load.
    Object::Create("part", kept.Get()).KeepAcrossScenes();

    Scenes::Load("Overtaken");
    const auto load = Scenes::Load("Next");
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(std::ranges::count(notes, "old:update"), 3);
    EXPECT_FALSE(load->isDone);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::LoadedName(), "Next");
    EXPECT_FALSE(old);
    EXPECT_FALSE(Object::Find("debris"));
    EXPECT_TRUE(Object::Find("kept/part"));
    // An unknown name is refused by Load itself and not in a later step.
    EXPECT_THROW(Scenes::Load("Unknown"), std::invalid_argument);
}

TEST_F(LifetimeTest, AnExceptionIsAFaultAndTheStepGoesOn) {
    // The exception ends neither the step nor a's part in it: its after hook still runs, and so
    // does its routine, which then fails in turn.
    Probed("a", {{"update", [] { throw std::runtime_error("in a hook"); }}}).StartRoutine(FailLater());
    Probed("b");
    TakeNotes();
    Step();
    EXPECT_EQ(notes, (Lines{"a:start", "b:start", "a:update", "b:update", "a:after", "b:after"}));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("in a hook"), HasSubstr("in a routine")));
}

TEST_F(LifetimeTest, ARoutineWaitsItsTimeAndUnwindsWithItsOwner) {
    Component& stays = Object::Create("stays").Add<Listener>(notes);
    // On the same object as the first, so that destroying this component shows that routines end
    // with their component and not with the object.
    Component& goes = stays.object().Add<Listener>(notes);
    const auto token = std::make_shared<int>(0);
    stays.StartRoutine(NoteAfter(Seconds(0.2f), "woke"));
    goes.StartRoutine(Hold(token));
    Step(2);
    // The routine ran up to its first wait when it was started, and each of the two steps resumed
    // it once.
    EXPECT_EQ(*token, 2);

    goes.Destroy();
    Step(9);
    // Only the test's own copy is left, so the routine has let go of its parameters.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_THAT(notes, IsEmpty());
    Step();
    EXPECT_EQ(notes, Lines{"woke"});
}

TEST_F(LifetimeTest, NoStepRunsWhilePausedOrAfterQuitting) {
    Probed("a");
    TakeNotes();
    runtime.SetPaused(true);
    Step();
    runtime.SetPaused(false);
    Application::Quit();
    // Quitting lets the first of these steps run to its end and keeps the second from running. The
    // quit hook is noted once, even with the call to runtime.Quit below.
    Step(2);
    runtime.Quit();
    EXPECT_EQ(notes, (Lines{"a:pause", "a:resume", "a:start", "a:update", "a:after", "a:quit"}));
}

}  // namespace

/*
 * Checks cloning, messages by name, the check of a scene's wiring and the parent's effect on a
 * child's transform. Links holds references and messages and reports them through Describe, while
 * Counter lists in Receivers which names call which methods. Send goes to one object's components
 * and Broadcast to the active objects, and problems in delivery are gathered as faults that a test
 * takes out.
 */
#include "engine/scene/wiring.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Links : Component {
    Ref<Links> other;
    std::vector<Message> messages;

    void Describe(Wiring& wiring) const override {
        // Needs makes CheckScene report the reference when it is empty, and Sends has it check
        // that the target receives the message.
        wiring.Needs(other);
        for (const Message& message : messages)
            wiring.Sends(message);
    }
};

struct Counter : Component {
    int count = 0;

    void Add(int amount) { count += amount; }
    void Reset() { count = 0; }
    static void Receivers(ReceiverTable<Counter>& on) {
        on("Add", &Counter::Add);
        on("Reset", &Counter::Reset);
    }
};

// It has no table of its own and finds Counter's by ordinary inheritance.
struct PlainHeir : Counter {};

struct CounterFromTen : Counter {
    // Not virtual, it hides Counter's Reset, so the table decides which of the two a message
    // calls.
    void Reset() { count = 10; }
    static void Receivers(ReceiverTable<CounterFromTen>& on) {
        // Brings in Add from Counter. The Reset named after it takes the place of the inherited
        // one.
        on.Inherit<Counter>();
        on("Reset", &CounterFromTen::Reset);
    }
};

using ObjectTest = support::EngineTest;

TEST_F(ObjectTest, ACloneIsWiredToItselfInsideAndToTheSameThingsOutside) {
    Object& outside = Object::Create("outside");
    Object& row = Object::Create("row");
    Object& part = Object::Create("part", &row);
    part.SetActive(false);
    part.transform().MoveTo({3, 4});
    Links& links = row.Add<Links>();
    // The two components point at each other, and the messages go to the part, to something
    // outside, to the row itself and to nothing, so each kind of target is cloned once.
    links.other = part.Add<Links>();
    links.other->other = links;
    links.messages = {{part, "a"}, {outside, "b"}, {row, "c"}, {}};

    Object& copy = row.Clone();
    Object& copiedPart = *copy.FindChild("part");
    const Links& copied = *copy.Get<Links>();
    EXPECT_EQ(copied.other.Get(), copiedPart.Get<Links>());
    EXPECT_EQ(copied.other->other.Get(), &copied);
    EXPECT_EQ(copied.messages, (std::vector<Message>{{copiedPart, "a"}, {outside, "b"}, {copy, "c"}, {}}));
    EXPECT_EQ(copiedPart.transform().Position(), Vec3(3, 4, 0));
    EXPECT_TRUE(copied.IsRunning());
    EXPECT_FALSE(copied.other->IsRunning());
    // Cloning must leave the original's references as they were.
    EXPECT_EQ(Ref(links.other).Get(), part.Get<Links>());

    // If the copy still pointed into the original, its reference would now be empty.
    row.Destroy();
    Step();
    EXPECT_TRUE(copied.other);
}

TEST_F(ObjectTest, AMessageReachesEveryComponentThroughItsOwnOrAnInheritedTable) {
    Object& object = Object::Create("object");
    const Counter& heir = object.Add<PlainHeir>();
    const Counter& fromTen = object.Add<CounterFromTen>();
    // Send reaches the components of an inactive object too, unlike Broadcast.
    object.SetActive(false);
    object.Send("Reset", "ignored");
    object.Send("Add", 2);
    // Reset and then Add 2 give 0 + 2 here and 10 + 2 in the component with its own Reset.
    EXPECT_EQ(heir.count, 2);
    EXPECT_EQ(fromTen.count, 12);

    // Three sends leave two faults: a missing receiver is one only when delivery is required, and
    // an argument of the wrong type is one in any case.
    object.Send("Optional");
    object.Send("Needed", {}, Delivery::Required);
    object.Send("Add", "not a number");
    EXPECT_THAT(TakeFaults(), ElementsAre("missing receiver: Needed on object", HasSubstr("exception")));
}

TEST_F(ObjectTest, ABroadcastReachesWhatWasActiveWhenItBegan) {
    Object& a = Listening("a");
    // Runs in the middle of the broadcast, and the object it creates must not hear the message.
    a.Get<Listener>()->then = [&] { Listening("late"); };
    Listening("b", &a);
    // Switches off the parent, which makes the child inactive with it, so neither is told.
    Listening("child", &Listening("hidden")).Parent()->SetActive(false);
    Broadcast("Say", "hello");
    EXPECT_EQ(notes, (Lines{"a:hello", "b:hello"}));
}

TEST_F(ObjectTest, WiringNamesEachMistakeEvenOnInactiveObjects) {
    Object& target = Listening("target");
    Links& links = Object::Create("links", &target).Add<Links>();
    links.object().SetActive(false);
    // The first is right and the wholly empty one is allowed. "Dome" is a name the target does not
    // know, and "Lost" has a name but no target. The needed reference was never set, which gives
    // the first of the three reports.
    links.messages = {{target, "Done"}, {}, {target, "Dome"}, {nullptr, "Lost"}};
    EXPECT_THAT(
        Wiring::CheckScene(),
        ElementsAre(HasSubstr("Links on target/links: needed reference 1 is empty"),
                    HasSubstr("target does not receive \"Dome\""), HasSubstr("\"Lost\" has no target")));
}

TEST_F(ObjectTest, AChildFollowsItsParentAndCanLeaveItInPlace) {
    Object& parent = Object::Create("parent");
    Transform& child = Object::Create("child", &parent).transform();
    child.MoveTo({1, 0});
    EXPECT_EQ(child.WorldPosition(), Vec3(1, 0, 0));

    parent.transform().SetScale(Vec3(2));
    parent.transform().SetAngles({0, 0, 90});
    // A parent cannot be moved under its own child, as that would close a circle.
    EXPECT_THROW(parent.SetParent(&child.object()), std::logic_error);
    // Scaled by 2 and turned by 90 degrees, the child's (1, 0) stands at (0, 2) in the world. With
    // no parent left, its own position, angle and scale have to take on those world values.
    child.object().SetParentInPlace(nullptr);
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 2, 1e-5);
    EXPECT_NEAR(child.Angles().z, 90, 1e-3);
    EXPECT_EQ(child.Scale(), Vec3(2));
}

}  // namespace

/*
 * Places colliders on a layer that may touch itself, then checks what casts hit and which contacts
 * are reported. Put builds an object with a Listener, which writes what it is told into the shared
 * notes. The contact tests move or overlap the objects, step the engine and compare those notes,
 * order included.
 */
#include "support/engine_test.h"

namespace {

using namespace engine;

class PhysicsTest : public support::EngineTest {
protected:
    // solid is declared further down but is ready here, since members are initialised before the
    // constructor's body runs.
    PhysicsTest() { Physics::LetTouch(solid, solid); }

    template <class Shape, class Size>
    Shape& Put(std::string name, Vec2 at, Size size) {
        Object& object = Listening(std::move(name), nullptr, at);
        object.layer = solid;
        return object.Add<Shape>(size);
    }

    const Layer solid = Layer::Named("Solid");
};

TEST_F(PhysicsTest, ACastMeetsTheNearestShapeOnItsLayers) {
    Put<CircleCollider>("far", {0, 30}, 3.0f);
    // The scale of 2 makes the radius 3, so the near edge lies at y = 7.
    Put<CircleCollider>("near", {0, 10}, 1.5f).transform().SetScale(Vec3(2));
    Put<CircleCollider>("other layer", {0, 5}, 1.0f).object().layer = {};
    Put<CircleCollider>("off", {0, 3}, 1.0f).SetEnabled(false);
    Put<BoxCollider>("wall", {21, 0}, Vec2(2, 100));
    Put<BoxCollider>("line", {-20, 0}, Vec2(0, 100));

    // At x = 4 a ray misses "near", whose radius is 3, but a circle of radius 2 meets it where the
    // centres are 5 apart: 5² - 4² = 3², so at y = 10 - 3 = 7. A shape that holds the start is
    // passed over: from y = 11 the next edge is that of "far" at 27, 16 away. Against a box the
    // circle's radius does not count: the centre runs on to the face at x = 20, and 6 / 0.6 = 10.
    const struct {
        const char* what;
        Ray ray;
        float radius;
        std::string hit;
        float distance = 0;
    } cases[] = {
        {"head on", {{0, 0}, {0, 1}}, 0, "near", 7},
        {"a ray passes by", {{4, 0}, {0, 1}}, 0, ""},
        {"a circle grazes", {{4, 0}, {0, 1}}, 2, "near", 7},
        {"out of reach", {{0, -44}, {0, 1}}, 0, ""},
        {"leaving a circle", {{0, 11}, {0, 1}}, 0, "far", 16},
        {"a box stops the centre", {{14, 0}, {0.6f, 0.8f}}, 2, "wall", 10},
        {"leaving a box's edge", {{20, 0}, {-1, 0}}, 0, "line", 40},
        {"leaving a box without width", {{-20, 0}, {1, 0}}, 0, "wall", 40},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::CircleCast(c.ray, c.radius, 50, solid.Mask());
        EXPECT_EQ(hit ? hit->collider->object().name : "", c.hit) << c.what;
        EXPECT_NEAR(hit ? hit->distance : 0, c.distance, 1e-4) << c.what;
    }
}

TEST_F(PhysicsTest, BothSidesAreToldOnceEachTimeTheyBeginToTouch) {
    Object& ball = Put<CircleCollider>("ball", {0, 0}, 1.0f).object();
    ball.Add<Body>();
    Put<CircleCollider>("twin", {10, 0}, 1.0f).object().Add<Body>();
    Put<BoxCollider>("gate", {20, 0}, Vec2(2, 2)).isTrigger = true;
    Put<BoxCollider>("ghost", {0, 0}, Vec2(99, 99)).object().layer = {};

    // The radii add up to 2, so the ball touches the twin at 10 from x = 8 on. Going on to 9 is
    // the same touch and adds no note. At 18.5 it has left the twin and reaches the gate, whose
    // side is at 19, so coming back to 11 is a new contact.
    const Lines contact{"ball:contact twin", "twin:contact ball"};
    const std::pair<float, Lines> path[] = {{7.9f, {}},
                                            {8.1f, contact},
                                            {9, {}},
                                            {18.5f, {"ball:trigger gate", "gate:trigger ball"}},
                                            {11, contact}};
    for (const auto& [x, expected] : path) {
        ball.transform().MoveTo({x, 0});
        // The second step would show a contact that is reported again while it lasts.
        Step(2);
        EXPECT_EQ(TakeNotes(), expected) << x;
    }
}

TEST_F(PhysicsTest, ABodySwitchedOffByAContactMakesNoMore) {
    Object& ball = Put<CircleCollider>("ball", {0, 0}, 1.0f).object();
    ball.Add<Body>();
    // Both neighbours overlap the ball from the start. Switching it off in the first contact must
    // not keep "first" from being told, but no contact with "second" may follow.
    ball.Get<Listener>()->then = [&] { ball.SetActive(false); };
    Put<CircleCollider>("first", {1, 0}, 1.0f);
    Put<CircleCollider>("second", {-1, 0}, 1.0f);
    Step();
    EXPECT_EQ(notes, (Lines{"ball:contact first", "first:contact ball"}));
}

}  // namespace

/*
 * Checks how contacts between bodies reach their listeners, by building small scenes, stepping the
 * world and counting what the objects heard. Handlers run inside step(), or inside a call such as
 * setActive(), and the tests use that moment to remove bodies, disable contacts or change a body's
 * kind. Positions are in points with y growing downwards, so a falling body gains y. A contact
 * that began is told to both parties, and its end is told too unless one of the bodies was
 * removed.
 */
#include "support/physics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

namespace {

using namespace engine;
using engine::testing::PhysicsFixture;
using engine::testing::Probe;

struct ContactsTest : ::testing::Test, PhysicsFixture {
    Probe& ball(Vec2 at, BodyDef def = {}) {
        // Overwrites whatever shape the caller put in its definition; the other settings pass
        // through. Radius 5 matches the 10-point picture, so a ball at rest on a floor at y 100
        // has its centre at y 95.
        def.shape = shape::Circle{5};
        return box(*root, at, {10, 10}, def);
    }
    // A 10-point crate already resting on a floor whose top is at y 100, so that it never bounces.
    Probe& crate(float x) { return box(*root, {x, 94.6f}, {10, 10}); }
};

enum class Removes { Itself, TheOther, TheRoot };

TEST_F(ContactsTest, BothPartiesHearAContactWhateverTheFirstRemoves) {
    for (Removes what : {Removes::Itself, Removes::TheOther, Removes::TheRoot}) {
        SCOPED_TRACE(static_cast<int>(what));
        PhysicsFixture f;
        Probe& ground = f.floor(100);
        Probe& falling = f.box(*f.root, {0, 80}, {10, 10});
        int began = 0, ended = 0;  // the objects themselves may be freed by the end
        // Both objects get a copy of this lambda, and the shared pointer makes the copies share
        // one flag. A plain bool captured by value would give each copy its own, and the second
        // party would remove something too.
        auto removeOnce = [&, done = std::make_shared<bool>(false)](const Contact& c) {
            (c.began() ? began : ended) += 1;
            // The count comes before this test, so the second party is still counted after the
            // first has removed something. That is how began reaches 2 with a single removal.
            if (std::exchange(*done, true)) return;
            if (what == Removes::Itself) c.self.removeSelf();
            if (what == Removes::TheOther) c.other.removeSelf();
            if (what == Removes::TheRoot) f.root->removeSelf();
        };
        ground.onCollision = removeOnce;
        falling.onCollision = removeOnce;
        f.step(60);
        EXPECT_EQ(began, 2);
        EXPECT_EQ(ended, 0);  // removal ends contacts in silence
        // Two bodies existed: removing either leaves one, while removing the root takes both.
        EXPECT_EQ(f.physics.bodyCount(), what == Removes::TheRoot ? 0 : 1);
    }
}

TEST_F(ContactsTest, EndsThatTheSolverReportsOutsideAStepAreToldSafely) {
    Probe& ground = floor(100);
    Probe& crate = this->crate(0);
    Probe& other = this->crate(30);
    step(10);
    ASSERT_EQ(ground.began(), 2);
    // Disabling a body makes the solver end its contacts from inside the call; the handler that
    // hears the end removes a third body, which must wait for nothing.
    ground.onCollision = [&](const Contact& c) {
        if (c.ended()) other.removeSelf();
    };
    bodyOf(crate).setActive(false);
    EXPECT_EQ(ground.ended(), 1);
    EXPECT_EQ(crate.ended(), 1);
    // Ground and crate are left. No step is running when the handler removes the third body, so
    // the count drops without another step().
    EXPECT_EQ(physics.bodyCount(), 2);
    crate.removeSelf();  // and removing one, between steps, is silent
    step(10);
    // Still the one end from the disabling: neither removed body added a second.
    EXPECT_EQ(ground.ended(), 1);
    EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(ContactsTest, DisablingAContactBeforeItIsSolvedLetsTheBodyPass) {
    Probe& ground = floor(100);
    Probe& passing = ball({0, 80});
    Probe& resting = ball({40, 80});
    // The handler picks out one ball by address, so the other lands on the same floor and shows
    // that disabling touches a single contact, not the ground as a whole.
    ground.onPreCollision = [&](PreContact& c) {
        if (&c.other == &passing) c.disable();
    };
    step(60);
    EXPECT_GT(passing.y(), 130);
    EXPECT_NEAR(resting.y(), 95, 0.5);
    EXPECT_EQ(passing.began(), 1);  // the contact itself is still reported
}

// The crossed body stays at y 100 while the crossing one falls on it from y 60; both must hear one
// beginning and one end.
struct SensorCase {
    const char* what;
    BodyDef crossed;
    BodyDef crossing;
};

TEST_F(ContactsTest, SensorsReportBeginningsAndEnds) {
    // The third case leaves the crossed body's type at its default and holds it in place with a
    // gravity scale of 0 instead.
    const std::vector<SensorCase> cases = {
        {"static sensor, solid body", {.sensor = true, .type = BodyType::Static}, {}},
        {"static solid, sensor body", {.type = BodyType::Static}, {.sensor = true}},
        {"two sensors", {.sensor = true, .gravityScale = 0}, {.sensor = true}},
    };
    for (const SensorCase& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        Probe& crossed = f.box(*f.root, {0, 100}, {40, 10}, c.crossed);
        Probe& crossing = f.box(*f.root, {0, 60}, {10, 10}, c.crossing);
        // 90 steps are a second and a half, enough to fall right through the 10-point body, so
        // that the end is heard as well as the beginning.
        f.step(90);
        EXPECT_GT(crossing.y(), 150);
        EXPECT_EQ(crossed.began(), 1);
        EXPECT_EQ(crossed.ended(), 1);
        EXPECT_EQ(crossing.began(), 1);
        EXPECT_EQ(crossing.ended(), 1);
    }
}

TEST_F(ContactsTest, TurningIntoASensorMidContactDoesNotBeginItAgain) {
    Probe& ice = floor(100);
    Probe& crate = this->crate(0);
    step(10);
    ASSERT_EQ(crate.began(), 1);
    // The handler runs during the step: disable() drops the contact for the solving at hand, and
    // the sensor flag keeps the crate falling afterwards. The counts below show the same contact
    // living on through the change, with one end when the crate leaves.
    ice.onPreCollision = [&](PreContact& c) {  // as a hammer passes a frozen zombie
        c.disable();
        bodyOf(ice).setSensor(true);
    };
    step(60);
    EXPECT_GT(crate.y(), 130);
    EXPECT_EQ(crate.began(), 1);
    EXPECT_EQ(crate.ended(), 1);
    EXPECT_EQ(ice.began(), 1);
}

TEST_F(ContactsTest, ASleepingBodyNoticesASensorThatAppearsOrMovesOverIt) {
    floor(100);
    Probe& crate = this->crate(0);
    // Two and a half seconds at rest let the crate fall asleep, which the test needs: an awake
    // body would find the new sensor anyway.
    step(150);
    ASSERT_FALSE(bodyOf(crate).awake());

    // The sensor spans y 75 to 105 and the crate y 90 to 100, so they overlap from the moment the
    // sensor is made.
    Probe& blast = box(*root, {0, 90}, {30, 30}, {.sensor = true, .type = BodyType::Static});
    step();
    EXPECT_EQ(crate.began(), 2);  // the floor, then the blast
    blast.setPosition({200, 0});
    step(40);
    // The crate has to be asleep again here, or the second overlap would not test a sleeping body.
    ASSERT_FALSE(bodyOf(crate).awake());
    EXPECT_EQ(blast.ended(), 1);
    blast.setPosition({5, 90});
    step();
    EXPECT_EQ(blast.began(), 2);

    Probe& probe = box(*root, {-100, 0}, {10, 10}, {.sensor = true, .gravityScale = 0});
    step(150);
    EXPECT_TRUE(bodyOf(probe).awake());  // a body with a sensor never sleeps
}

TEST_F(ContactsTest, ReTypingABodyKeepsItsContactsAsTheyWere) {
    Probe& plate = floor(100);
    Probe& crate = this->crate(0);
    step(30);
    ASSERT_EQ(crate.began(), 1);
    // The floor stops being static but stays where it is, so the crate must hear neither an end
    // nor a new beginning.
    bodyOf(plate).setType(BodyType::Kinematic);
    step(10);
    EXPECT_EQ(crate.began(), 1);
    EXPECT_EQ(crate.ended(), 0);

    bodyOf(crate).setType(BodyType::Kinematic);  // two kinematic bodies never touch: a real end
    step(10);
    EXPECT_EQ(crate.began(), 1);
    EXPECT_EQ(crate.ended(), 1);
    EXPECT_EQ(plate.ended(), 1);
}

TEST_F(ContactsTest, ContactPointsAreGivenInStageAndWorldPoints) {
    root->setPosition({100, 20});
    root->setScale(2);
    floor(100);
    Probe& falling = ball({30, 80});
    step(40);
    ASSERT_FALSE(falling.heard.empty());
    const Probe::Heard& h = falling.heard.front();
    EXPECT_NEAR(h.worldPoint.x, 30, 0.1);
    EXPECT_NEAR(h.worldPoint.y, 100, 0.5);
    // The root's placement turns world points into stage points: world x 30 gives 100 + 2 * 30 =
    // 160, and world y 100 gives 20 + 2 * 100 = 220.
    EXPECT_NEAR(h.point.x, 100 + 2 * h.worldPoint.x, 1e-3);
    EXPECT_NEAR(h.point.y, 20 + 2 * h.worldPoint.y, 1e-3);
}

// A group that listens on behalf of its children: it notes which child touched something, and
// ignores ends.
class Rope : public Group, public ContactListener {
public:
    using Group::Group;
    void collision(const Contact& c) override {
        if (c.began()) touched.push_back(&c.self);
    }
    std::vector<const DisplayObject*> touched;
};

TEST_F(ContactsTest, ABodyReportsToItsListenerWithTheElementsThatTouch) {
    // A floor of two elements: the ball lands on the second.
    Probe& ground = box(
        *root, {0, 110}, {200, 20},
        {.elements = {{.shape = shape::Box{{100, 20}, {-50, 0}}}, {.shape = shape::Box{{100, 20}, {50, 0}}}},
         .type = BodyType::Static});
    // Element 0 covers x from -100 to 0 and element 1 from 0 to 100, so a ball at x 50 touches
    // element 1 alone.
    Probe& falling = ball({50, 94.6f});
    Rope& rope = root->add<Rope>();
    Probe& link = box(rope, {-50, 94.6f}, {10, 10});
    bodyOf(link).setListener(rope);
    Probe& unheard = crate(-20);
    bodyOf(unheard).clearListener();
    step(40);
    ASSERT_EQ(falling.began(), 1);
    EXPECT_EQ(falling.heard[0].selfElement, 0);
    EXPECT_EQ(falling.heard[0].otherElement, 1);
    EXPECT_EQ(rope.touched, std::vector<const DisplayObject*>{&link});
    EXPECT_TRUE(link.heard.empty());
    EXPECT_TRUE(unheard.heard.empty());
    // The ball, the link and the unheard crate all touch the ground. Redirecting or clearing one
    // body's listener leaves the other party's reports alone.
    EXPECT_EQ(ground.began(), 3);
}

TEST_F(ContactsTest, TheContactForceIsTheImpulseThatStopsTheFall) {
    floor(100);
    Probe& low = ball({0, 35});     // 60 points up
    Probe& high = ball({40, -85});  // 180 points up
    step(120);
    const float mass = bodyOf(low).mass();
    const float speed = std::sqrt(2 * 9.8f * 2);  // metres per second after falling 2 metres
    // The impulse has to stop the fall and throw the ball back at 0.2 of its speed, hence the
    // factor 1.2.
    EXPECT_NEAR(low.largestForce, mass * speed * 1.2f, 0.25f * mass * speed);  // bounce 0.2
    // Three times the height gives the square root of 3, about 1.73 times the speed, and the
    // impulse grows in step with it.
    EXPECT_GT(high.largestForce, 1.5f * low.largestForce);
}

}  // namespace

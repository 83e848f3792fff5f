// Bouncers, boosters and wheels through real contacts: where they throw a hitter, when they take
// a saw out of play, and how a wheel falls, leaves and is pushed by blasts.
#include "objects/bouncers.h"
#include "objects/object_fixture.h"
#include "world/blast.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class BouncersTest : public ObjectFixture {
protected:
    // The object must already have a body, as the result of bodyOf is dereferenced unchecked. A
    // wheel has none until roll() is called.
    engine::Vec2 velocityOf(const engine::DisplayObject& o) {
        return engine::PhysicsWorld::bodyOf(o)->linearVelocity();
    }
};

TEST_F(BouncersTest, ABouncerThrowsAHitterBackAlongItsRotation) {
    struct Case {
        float rotation;
        engine::Vec2 thrown;
    };
    // The throw is not the same speed in each direction: 500 sideways, but only 200 upwards for
    // the bouncer turned by 90 degrees.
    for (const Case c : {Case{0, {-500, 0}}, Case{90, {0, -200}}, Case{180, {500, 0}}}) {
        SCOPED_TRACE(c.rotation);
        auto& bouncer = place(std::make_unique<Bouncer>(display(), *attempt, at({0, 7})));
        bouncer.setRotation(c.rotation);
        // A hitter set down on the solid strip right of the middle, which turns with it.
        const float r = c.rotation * std::numbers::pi_v<float> / 180;
        // The start point turns with the bouncer, to (0, 19.5) at 90 degrees and (-19.5, 0) at
        // 180. The hitter starts at rest, so all the speed measured afterwards comes from the
        // bouncer.
        auto& hitter = fire({19.5f * std::cos(r), 19.5f * std::sin(r)}, {0, 0});
        runFor(50ms);
        const engine::Vec2 v = velocityOf(hitter);
        EXPECT_NEAR(v.x, c.thrown.x, 1);
        EXPECT_NEAR(v.y, c.thrown.y, 1);
        // One contact gives one sound, and the count starts afresh for each case: 1 is expected
        // three times running.
        EXPECT_EQ(soundsNamed("sounds/GreenBouncy.mp3"), 1);
        hitter.removeSelf();
        bouncer.removeSelf();
        runFor(50ms);
    }
    attempt->levelCompleteFlag = true;  // a decided level: thrown back, but silently
    place(std::make_unique<Bouncer>(display(), *attempt, at({0, 7})));
    auto& late = fire({19.5f, 0}, {0, 0});
    runFor(50ms);
    EXPECT_NEAR(velocityOf(late).x, -500, 1);
    EXPECT_EQ(soundsNamed("sounds/GreenBouncy.mp3"), 0);
}

TEST_F(BouncersTest, BoostsOfOneSawAddUpOverBoostersAndTheFifthTakesItOutOfPlay) {
    // The attempt is replaced before anything is placed, because the boosters are handed a
    // reference to it.
    attempt = std::make_unique<Attempt>(game(), AttemptSetup{.world = *world, .tray = {SawKind::normal}});
    auto& first = place(std::make_unique<Booster>(display(), *attempt, at({0, 0})));
    auto& second = place(std::make_unique<Booster>(display(), *attempt, at({0, 200})));
    attempt->saws.fireLevelSaw();
    // Held by Ref because the fifth boost destroys the saw; the assertion in the loop stops the
    // test if that happens too early.
    engine::Ref<Saw> saw = flyingSaw({-80, 0}, {400, 0});
    for (int boost = 1; boost <= 5; ++boost) {
        SCOPED_TRACE(boost);
        ASSERT_TRUE(saw);
        // Boosts 1 to 3 come from the first booster, 4 and 5 from the second. The fifth is only
        // the second one's second, so the limit can be reached only if the count belongs to the
        // saw.
        const engine::DisplayObject& booster = boost <= 3 ? first : second;
        // Each round starts again 60 to the left at a speed of 400, which brings the saw to the
        // booster's centre within 150 ms. Without the reset it would fly on from the last throw.
        saw->setPosition(booster.position() - engine::Vec2{60, 0});
        engine::PhysicsWorld::bodyOf(*saw)->setLinearVelocity({400, 0});
        runFor(200ms);
        if (boost < 5) {
            EXPECT_NEAR(velocityOf(*saw).x, 800, 1);
            EXPECT_NEAR(velocityOf(*saw).y, -100, 1);
            EXPECT_EQ(saw->boosterCnt, boost);
        }
    }
    EXPECT_FALSE(saw);
    EXPECT_EQ(attempt->saws.sawRemove(), 0);
    // The boost that takes the saw out of play is heard like the others.
    EXPECT_EQ(soundsNamed("sounds/Booster.mp3"), 5);
}

TEST_F(BouncersTest, ABoosterThrowsAWheelWithoutCountingIt) {
    place(std::make_unique<Booster>(display(), *attempt, at({0, 0})));
    auto& wheel = place(std::make_unique<Wheel>(display(), *attempt, at({-60, 0})));
    wheel.roll();
    // Only possible after roll(), which creates the body. Without gravity the wheel stays level on
    // its way to the booster.
    engine::PhysicsWorld::bodyOf(wheel)->setGravityScale(0);
    engine::PhysicsWorld::bodyOf(wheel)->setLinearVelocity({400, 0});
    runFor(200ms);
    EXPECT_NEAR(velocityOf(wheel).x, 800, 1);
    // This is the counter that bouncers raise; a booster must leave it alone, or it would shorten
    // the wheel's life.
    EXPECT_EQ(wheel.wbCnt, 0);
}

TEST_F(BouncersTest, AWheelFallsOnlyOnceItRollsAndLeavesTheWorldAtItsBottom) {
    int shown = 0;
    // Counts the announcements, to show that the wheel's departure sends exactly one.
    attempt->events().listen([&shown](const ShowWeapon&) { ++shown; }, attempt->lifetime());
    engine::Ref<Wheel> wheel = place(std::make_unique<Wheel>(display(), *attempt, at({0, 250})));
    runFor(400ms);
    EXPECT_EQ(wheel->y(), 250);  // no body yet: nothing moves it
    wheel->roll();
    runFor(1700ms);
    EXPECT_TRUE(!wheel);
    EXPECT_EQ(shown, 1);
}

TEST_F(BouncersTest, ABouncerTakesASawOutOfPlayAtItsFifthHitAndAWheelAtItsFifteenth) {
    auto& bouncer = place(std::make_unique<Bouncer>(display(), *attempt, at({0, 7})));
    // The wheel waits at y = 100 and the saw at y = -100, both at rest and clear of the bouncer,
    // so neither disturbs the other's turn.
    auto& rolling = place(std::make_unique<Wheel>(display(), *attempt, at({-60, 100})));
    rolling.roll();
    engine::PhysicsWorld::bodyOf(rolling)->setGravityScale(0);
    struct Case {
        engine::Ref<engine::DisplayObject> hitter;
        // The counters are different members of Saw and Wheel, so each case brings a function to
        // read its own through a typed Ref.
        std::function<int()> count;
        int limit;
    };
    engine::Ref<Saw> saw = flyingSaw({-60, -100}, {0, 0});
    engine::Ref<Wheel> wheel = rolling;
    for (const Case& c :
         {Case{saw, [&saw] { return saw->bbCnt; }, 5}, Case{wheel, [&wheel] { return wheel->wbCnt; }, 15}}) {
        SCOPED_TRACE(c.limit);
        for (int hit = 1; hit <= c.limit && c.hitter; ++hit) {
            // Every hit throws the hitter off, so it is put back 20 to the left and sent in again;
            // at 400 it covers up to 40 in the 100 ms that follow.
            c.hitter->setPosition(bouncer.position() + engine::Vec2{-20, 0});
            engine::PhysicsWorld::bodyOf(*c.hitter)->setLinearVelocity({400, 0});
            runFor(100ms);
            // The count is read only below the limit, since at the limit the hitter no longer
            // exists.
            if (hit < c.limit) {
                EXPECT_EQ(c.count(), hit);
            }
        }
        EXPECT_FALSE(c.hitter);
    }
}

TEST_F(BouncersTest, EveryBlastPushesAWheelAwayFromItsCentre) {
    auto& wheel = place(std::make_unique<Wheel>(display(), *attempt, at({30, 0})));
    wheel.roll();
    // Keeps the wheel beside the blast, where it would otherwise begin to fall during the next 50
    // ms.
    engine::PhysicsWorld::bodyOf(wheel)->setGravityScale(0);
    runFor(50ms);
    // The centre is 30 to the left of the wheel, so being pushed away means a positive x velocity.
    setOffBlast(*attempt, *world, BlastSource::tnt, {0, 0});
    runFor(300ms);
    EXPECT_GT(velocityOf(wheel).x, 100);
    // Pushing a wheel earns no points.
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    EXPECT_EQ(soundsNamed("sounds/SpikeBallRolling.mp3"), 1);
}

}  // namespace
}  // namespace gw::testing

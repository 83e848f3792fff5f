/*
 * Joins pairs of bodies with pivots, ropes, rods and welds, steps the world and measures the
 * joints' angles and lengths. Anchors are given in the same world points as the bodies' positions.
 * The last test covers lifetime: a joint made or removed inside a contact handler waits for the
 * end of the step, and a joint goes when one of its bodies does. Ref handles turn empty once their
 * joint is gone, which is how the tests observe it.
 */
#include "support/physics_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace engine;
using engine::testing::PhysicsFixture;
using engine::testing::Probe;

struct JointsTest : ::testing::Test, PhysicsFixture {
    Probe& anchor(Vec2 at) { return box(*root, at, {6, 6}, {.type = BodyType::Static}); }
};

struct PivotCase {
    const char* what;
    PivotJoint pivot;
    float gravityScale;
    float atLeast, atMost;  // the widest turn within a second, in degrees
};

TEST_F(JointsTest, APivotTurnsWithinItsLimitsAndByItsMotor) {
    // The arm starts level, with its left end at the bar. Free, it passes straight down, a turn of
    // 90. The driven case has no gravity, so the motor's 90 degrees a second alone make the
    // quarter turn.
    const std::vector<PivotCase> cases = {
        {"free", {}, 1, 90, 180},  // the arm swings down and beyond
        {"limited", {.limits = AngleLimits{-30, 30}}, 1, 29, 31},
        {"driven", {.motor = JointMotor{90, 1000}}, 0, 87, 91},  // a quarter turn in a second
    };
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        Probe& bar = f.box(*f.root, {0, 0}, {6, 6}, {.type = BodyType::Static});
        Probe& arm = f.box(*f.root, {30, 0}, {60, 6}, {.gravityScale = c.gravityScale, .angularDamping = 2});
        Joint& pivot = f.physics.join(bodyOf(bar), bodyOf(arm), c.pivot);
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            f.step();
            // The arm may swing back within the second, so the widest angle is kept rather than
            // the last one.
            widest = std::max(widest, pivot.angle());
        }
        EXPECT_GE(widest, c.atLeast);
        EXPECT_LE(widest, c.atMost);
        // The bar is static and unturned, so the angle between the two bodies is the arm's own
        // rotation.
        EXPECT_NEAR(arm.rotation(), pivot.angle(), 1e-3);
    }
}

TEST_F(JointsTest, ARopeHoldsItsLengthAtMostAndADistanceJointExactly) {
    Probe& hook = anchor({0, 0});
    Probe& onRope = box(*root, {0, 30}, {10, 10});
    Probe& pin = anchor({200, 0});
    Probe& onRod = box(*root, {240, 30}, {10, 10});
    // The rope starts with 20 points of slack, 30 out of 50, so the weight falls before it is
    // held. The rod takes its length from its anchors: 40 across and 30 down make 50.
    Joint& rope = physics.join(bodyOf(hook), bodyOf(onRope), RopeJoint{{0, 0}, {0, 30}, 50.f});
    Joint& rod = physics.join(bodyOf(pin), bodyOf(onRod), DistanceJoint{{200, 0}, {240, 30}});
    step(90);
    EXPECT_NEAR(rope.length(), 50, 0.5);
    EXPECT_NEAR(rod.length(), 50, 0.5);
    EXPECT_NEAR(onRope.y(), 50, 0.5);

    bodyOf(onRope).setLinearVelocity({0, -200});  // a rope goes slack
    // Three steps at 200 points a second lift the weight about 10 points, from 50 to roughly 40.
    step(3);
    EXPECT_LT(rope.length(), 45);
}

TEST_F(JointsTest, AWeldHoldsTwoBodiesAsOne) {
    floor(200);
    // Only this body is given a spin, so the equal rotations below can come only through the weld.
    // The anchor at x 10 is the edge the two boxes share.
    Probe& left = box(*root, {0, 100}, {20, 20}, {.angularVelocity = 90});
    Probe& right = box(*root, {20, 100}, {20, 20});
    physics.join(bodyOf(left), bodyOf(right), WeldJoint{.anchor = {10, 100}});
    step(120);
    EXPECT_NEAR((right.position() - left.position()).length(), 20, 0.3);
    EXPECT_NEAR(right.rotation(), left.rotation(), 0.5);
    EXPECT_GT(left.y(), 150);
}

TEST_F(JointsTest, JointsEndWithTheirBodiesAndWaitForTheStepToChange) {
    Probe& ground = floor(100);
    box(*root, {0, 94.6f}, {10, 10});  // lands at once
    Probe& bead = box(*root, {100, 50}, {10, 10});
    Ref<Joint> tie = physics.join(bodyOf(ground), bodyOf(bead), PivotJoint{.anchor = {100, 50}});
    Ref<Joint> later;
    ground.onCollision = [&](const Contact& c) {
        // A filled handle marks the work as done, so a second beginning makes no second joint.
        if (!c.began() || later) return;
        // Made during the step, with a body that does not exist yet: both wait for its end.
        Probe& spare = root->add<Probe>(4.f, 4.f);
        spare.setPosition({50, 50});
        later = physics.join(physics.addBody(spare), bodyOf(ground), RopeJoint{{50, 50}, {50, 100}});
        tie->remove();
        // Inside the step the removal is merely noted; the handle turns empty when step() has
        // returned.
        EXPECT_FALSE(tie->removed());
    };
    step();
    ASSERT_TRUE(later);
    EXPECT_FALSE(tie);
    EXPECT_NEAR(later->length(), 50, 0.1);
    EXPECT_EQ(physics.jointCount(), 1);

    ground.removeSelf();
    // No step is running now, so the joint goes together with the ground, before the next step().
    EXPECT_FALSE(later);
    step();
    EXPECT_EQ(physics.jointCount(), 0);
}

}  // namespace

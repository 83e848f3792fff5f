/*
 * Covers the physics world itself: the arithmetic of forces, repeatability, the frame bodies live
 * in, changes made during a step, and which shapes are accepted. Display objects and bodies drive
 * each other: a step moves the picture after its body, and setting an object's position moves its
 * body. Bodies keep their positions in the root group's frame, whatever groups lie between.
 * Velocities are in points a second, masses follow from areas in square metres, and 30 points make
 * a metre.
 */
#include "engine/physics/physics_world.h"
#include "support/physics_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using engine::testing::PhysicsFixture;
using engine::testing::Probe;
using ::testing::HasSubstr;

struct WorldTest : ::testing::Test, PhysicsFixture {};

// Two tests share this definition. Density and radius fix the mass, and gravity scale the pull, so
// changing any of them shifts the exact speeds expected below.
const BodyDef kNormalSaw{.shape = shape::Circle{16},
                         .density = 2,
                         .friction = 0.2f,
                         .bounce = 0.3f,
                         .filter = {.group = -1},
                         .gravityScale = 0.7f};

TEST_F(WorldTest, ANormalSawPushedForOneStepMovesAtTheSettledSpeed) {
    auto& saw = root->add<engine::Circle>(16.f);
    saw.setPosition({100, 100});
    Body& body = physics.addBody(saw, kNormalSaw);
    body.setAngularVelocity(-1440);  // four turns a second, counterclockwise
    // The mass is 2 * pi * (16 / 30)^2, about 1.787. One step of 1/60 second gives 2200 / 1.787 /
    // 60 * 30 = 615.5 points a second across. Downwards, gravity's 9.8 * 0.7 is added to 475 /
    // 1.787, which gives 136.3.
    body.applyForce({2200, 475});
    step();
    EXPECT_NEAR(body.linearVelocity().x, 615.5, 0.05);
    EXPECT_NEAR(body.linearVelocity().y, 136.3, 0.05);
    EXPECT_NEAR(saw.x(), 100 + 615.5 / 60, 0.01);  // the picture follows its body
    // 1440 degrees a second over 60 steps is 24 a step, negative for counterclockwise.
    EXPECT_NEAR(saw.rotation(), -24, 1e-3);
    step();  // the force acted for one step only: now only gravity pulls
    EXPECT_NEAR(body.linearVelocity().x, 615.5, 0.05);
    EXPECT_NEAR(body.linearVelocity().y, 136.3 + 9.8 * 0.7 * 30 / 60, 0.05);
}

// Builds the same scene in a fresh world at each call: a staggered stack of boxes and a saw thrown
// towards it. Many touching bodies make a small difference grow, so any dependence on leftover
// state would show.
std::vector<Vec2> runScene() {
    PhysicsFixture f;
    f.floor(300);
    for (int i = 0; i < 12; ++i) f.box(*f.root, {200.f + (i % 3) * 11, 280.f - i * 21}, {20, 20});
    auto& saw = f.root->add<engine::Circle>(16.f);
    saw.setPosition({40, 200});
    f.physics.addBody(saw, kNormalSaw).applyForce({2200, -400});
    f.step(240);
    std::vector<Vec2> placements;
    for (int i = 0; i < f.root->numChildren(); ++i) {
        const DisplayObject& o = f.root->child(i);
        placements.push_back(o.position());
        // The rotation travels as the x of a second vector, so that one list holds the whole
        // placement.
        placements.push_back({o.rotation(), 0});
    }
    return placements;
}

TEST(WorldDeterminism, TheSameInputsGiveTheSamePlacementsToTheBit) {
    // Exact equality is meant here; a tolerance would hide the very drift this looks for.
    EXPECT_EQ(runScene(), runScene());
}

TEST_F(WorldTest, BodiesLiveInTheRootGroupsFrame) {
    root->setPosition({100, 50});  // the world group's pan and zoom never reach a body
    root->setScale(2);
    Group& layer = root->add<Group>();  // but groups below it do
    layer.setPosition({40, 0});
    layer.setRotation(90);
    auto& a = box(*root, {10, 20}, {10, 10}, {.type = BodyType::Static});
    // The layer's quarter turn takes (10, 0) to (0, 10), and its position adds (40, 0), so the
    // body stands at (40, 10), turned by 90.
    auto& b = box(layer, {10, 0}, {10, 10});
    EXPECT_EQ(bodyOf(a).position(), (Vec2{10, 20}));
    EXPECT_NEAR(bodyOf(b).position().x, 40, 1e-4);
    EXPECT_NEAR(bodyOf(b).position().y, 10, 1e-4);
    EXPECT_NEAR(bodyOf(b).rotation(), 90, 1e-4);

    step(30);  // b falls down the world, and its picture follows within the turned layer
    const Vec2 fallen = bodyOf(b).position();
    EXPECT_GT(fallen.y, 10 + 20);
    // The object's position is in the layer's own frame; the layer's transform brings it to the
    // frame of the body for comparing.
    const Vec2 shown = layer.localTransform().apply(b.position());
    EXPECT_NEAR(shown.x, fallen.x, 1e-3);
    EXPECT_NEAR(shown.y, fallen.y, 1e-3);

    layer.setPosition({140, 0});  // moving the layer carries its bodies at the next step
    root->setPosition({-300, 0});
    step();
    EXPECT_NEAR(bodyOf(b).position().x, fallen.x + 100, 0.5);
    EXPECT_EQ(bodyOf(a).position(), (Vec2{10, 20}));
}

TEST_F(WorldTest, ScaleNeverResizesABody) {
    floor(100);
    auto& big = box(*root, {0, 50}, {10, 10});
    // If the scale reached the body, its half height would be 15 and it would rest at y 85 instead
    // of 95.
    big.setScale(3);
    auto& plain = box(*root, {40, 50}, {10, 10});
    step(120);
    EXPECT_NEAR(big.y(), 95, 0.7);  // polygons keep a thin skin apart
    EXPECT_NEAR(plain.y(), 95, 0.7);
}

TEST_F(WorldTest, SettingAPositionMovesTheBodyAndWakesWhatItCarries) {
    auto& platform = box(*root, {0, 100}, {40, 10}, {.type = BodyType::Static});
    platform.setVisible(false);  // a hidden object's body goes on working
    auto& crate = box(*root, {0, 80}, {10, 10});
    step(150);
    EXPECT_NEAR(crate.y(), 90, 0.7);
    // The crate must be asleep for the rest to mean anything: unless moving the platform wakes it,
    // it would hang in the air at y 90.
    ASSERT_FALSE(bodyOf(crate).awake());

    platform.setPosition({300, 100});
    EXPECT_NEAR(bodyOf(platform).position().x, 300, 1e-3);
    step(30);
    EXPECT_GT(crate.y(), 100);
}

TEST_F(WorldTest, ChangesDuringAStepWaitForItsEndExceptVelocities) {
    floor(100);
    auto& ball = box(*root, {0, 80}, {10, 10});
    Body& body = bodyOf(ball);
    bool checked = false;
    ball.onCollision = [&](const Contact&) {
        // The test's own changes may lead to further contacts, so the checks run for the first one
        // only.
        if (checked) return;
        checked = true;
        EXPECT_TRUE(physics.stepping());
        body.setLinearVelocity({0, -300});
        EXPECT_NEAR(body.linearVelocity().y, -300, 1e-3);
        body.setType(BodyType::Static);
        ball.setPosition({500, 0});
        // The two changes above are still waiting, so type and position read as before, while the
        // velocity could already be read back. After the step both are in place.
        EXPECT_EQ(body.type(), BodyType::Dynamic);
        EXPECT_NE(body.position().x, 500);
    };
    step(60);
    // Without this the test would pass even if no contact had ever called the handler.
    ASSERT_TRUE(checked);
    EXPECT_EQ(body.type(), BodyType::Static);
    EXPECT_NEAR(body.position().x, 500, 1e-3);
    EXPECT_EQ(ball.position(), (Vec2{500, 0}));
}

struct BadShape {
    const char* what;
    BodyDef def;
    const char* message;
};

TEST_F(WorldTest, UnusableShapesAreRefusedWithAReadableError) {
    using P = shape::Polygon;
    // Messages count vertices and elements from 1, as the "vertices 3 and 4" case shows. The
    // sliver has distinct points that are not exactly on one line, so it gets past those checks
    // and fails for its area.
    const std::vector<BadShape> cases = {
        {"two vertices", {.shape = P{{{0, 0}, {10, 0}}}}, "at least 3 vertices, this one has 2"},
        {"nine vertices",
         {.shape = P{{{0, 0}, {10, 0}, {20, 5}, {25, 15}, {20, 25}, {10, 30}, {0, 30}, {-5, 20}, {-5, 10}}}},
         "at most 8 vertices, this one has 9"},
        {"a repeated vertex",
         {.shape = P{{{0, 0}, {10, 0}, {10, 10}, {10, 10.01f}}}},
         "vertices 3 and 4 coincide"},
        {"collinear", {.shape = P{{{0, 0}, {10, 0}, {20, 0}}}}, "all lie on one line"},
        {"a sliver", {.shape = P{{{0, 0}, {30, 0}, {60, 0.00001f}}}}, "encloses no area"},
        {"a point circle", {.shape = shape::Circle{0}}, "radius above 0"},
        {"a flat box", {.shape = shape::Box{{10, 0}}}, "a box needs a size"},
        {"a second element",
         {.elements = {{.shape = shape::Circle{5}}, {.shape = P{{{0, 0}, {1, 1}}}}}},
         "element 2 of 2: a polygon needs at least 3"},
    };
    for (const BadShape& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = root->add<Probe>(10.f, 10.f);
        try {
            physics.addBody(object, c.def);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // A refused definition must leave the object without a body, not with a half-made one.
        EXPECT_EQ(object.bodyLink(), nullptr);
    }
    auto& empty = root->add<Probe>(0.f, 0.f);
    EXPECT_THROW(physics.addBody(empty), std::invalid_argument);  // the drawn rectangle has no area
    auto& twice = root->add<Probe>(10.f, 10.f);
    physics.addBody(twice);
    EXPECT_THROW(physics.addBody(twice), std::invalid_argument);
    step();
    // Only the first body of the last object counts; none of the refused calls left anything in
    // the world.
    EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(WorldTest, AConcaveOutlineBecomesItsHull) {
    const std::vector<Vec2> notched = {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}};
    // Indices here count from 0: 3 is the notch at (10, 5), which lies inside the 20 by 20 square
    // of the other four.
    EXPECT_EQ(checkPolygon(notched).insideHull, std::vector<int>{3});
    auto& object = root->add<Probe>(10.f, 10.f);
    Body& body = physics.addBody(object, {.shape = shape::Polygon{notched}, .density = 2});
    const float hullArea = 20.f * 20.f / (kPointsPerMetre * kPointsPerMetre);
    // The hull's mass is 2 * 400 / 900, about 0.89. The notched outline itself has an area of 250
    // and would give about 0.56.
    EXPECT_NEAR(body.mass(), 2 * hullArea, 1e-4);
}

}  // namespace

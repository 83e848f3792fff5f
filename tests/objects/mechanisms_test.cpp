// Hanging and moving mechanisms through real physics: how they are laid out, what the rope's cut
// pays, how the doors and the snake move, and that every joint holds for minutes under hits.
#include "objects/doors.h"
#include "objects/hanging.h"
#include "objects/metal_plate.h"
#include "objects/object_fixture.h"
#include "objects/snake.h"

#include <cmath>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Mechanisms are built from their level records, struck by hitters in flight, and then judged by
// their state, the score, the sounds played and the world's joint count.
class MechanismsTest : public ObjectFixture {
protected:
    Rope& rope(engine::Vec2 head, engine::Vec2 tail) {
        return place(std::make_unique<Rope>(display(), *attempt, RopeRecord{head, tail, {}}));
    }
    // Every piece of the group still in the world and in one piece: finite and near where it hung.
    static bool holdsTogether(const engine::Group& group, engine::Vec2 near, float within) {
        // Only the leaves are measured. A nested group is entered and its own position is not
        // looked at, while `near` goes down unchanged, so a nested group's offset is not allowed
        // for.
        for (int i = 0; i < group.numChildren(); ++i) {
            const engine::DisplayObject& piece = group.child(i);
            if (const auto* inner = dynamic_cast<const engine::Group*>(&piece)) {
                if (!holdsTogether(*inner, near, within)) return false;
                continue;
            }
            const engine::Vec2 p = piece.position();
            // The finite checks come first because a comparison with NaN is false: a piece thrown
            // to NaN by a broken simulation would pass the distance test alone.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || (p - near).length() > within) return false;
        }
        // A group without children also ends up here and counts as holding.
        return true;
    }
};

// The right base stands 14 points per link plus 4 from the left end, so the rope overshoots the
// end it was given. For 100 points, 100 / 14 gives 7 whole links and one more makes 8, so the base
// is at 8 * 14 + 4 = 116, which is 16 beyond. For 112, an exact multiple, the extra link is still
// added: 9 * 14 + 4 = 130, 18 beyond.
TEST_F(MechanismsTest, ARopeHasALinkForEveryFourteenPointsAndOneMore) {
    struct Case {
        float length;
        int links;
        float beyond;  // how far the right base stands past the given end
    };
    for (const Case c : {Case{100, 8, 16}, Case{112, 9, 18}}) {
        SCOPED_TRACE(c.length);
        Rope& r = rope({0, 0}, {c.length, 0});
        EXPECT_EQ(r.links(), c.links);
        EXPECT_NEAR(r.rightBase().x() - c.length, c.beyond, 0.01);
        r.removeSelf();
    }
    // The ends are about 111.8 points apart, still 8 links and 116 points of rope. The cosine of
    // its slope turns that into a horizontal reach of about 103.8, measured from the tail at x 0.
    Rope& reversed = rope({100, 50}, {0, 0});  // laid from the tail, its left end
    EXPECT_NEAR(reversed.rightBase().x(), 116 * std::cos(std::atan2(50.f, 100.f)), 0.1);
}

TEST_F(MechanismsTest, TwoSawsInQuickSuccessionCutARopeOnce) {
    Rope& r = rope({-60, 0}, {60, 0});
    fire({0, -60}, {0, 600});
    // This saw starts 20 points higher at the same speed, so it comes down about 0.03 s after the
    // first, when the rope has already been cut. The cut must pay its 20 points and sound once all
    // the same.
    fire({10, -80}, {0, 600});
    runFor(300ms);
    EXPECT_TRUE(r.cut());
    EXPECT_EQ(attempt->totalZombieScore(), 20);
    EXPECT_EQ(soundsNamed("sounds/RopeCut.mp3"), 1);
}

TEST_F(MechanismsTest, ASawSparksOnTheHookButNotOnItsChain) {
    struct Case {
        const char* struck;
        float y;
        bool sparks;
    };
    // The silent case runs first, so that no collision sound from the hook case can be counted
    // against it.
    for (const Case c : {Case{"the top link", -60, false}, Case{"the hook", 10, true}}) {
        engine::Ref<Hook> hook = place(std::make_unique<Hook>(display(), *attempt, at({0, 0})));
        runFor(1000ms);  // hanging still
        // A real saw is needed here, not the plain hitter of `fire`. At 600 a second it covers the
        // 60 points to the chain's line in 0.1 s.
        engine::Ref<Saw> saw = flyingSaw({-60, c.y}, {600, 0});
        runFor(300ms);
        EXPECT_EQ(soundsNamed("sounds/SawCollision.mp3") > 0, c.sparks) << c.struck;
        // The saw may have gone by itself during the run, so the reference is tested before use.
        if (saw) saw->retire();
        hook->removeSelf();
        runFor(600ms);
    }
}

TEST_F(MechanismsTest, AWheelNeverCutsARope) {
    Rope& r = rope({-60, 0}, {60, 0});
    // Same start and speed as the first saw of the cutting test, so only the wheel tag can account
    // for the rope staying whole.
    auto& wheel = world->add<TestHitter>(*attempt, Tags{.name = Name::weapon, .type = Type::wheel});
    wheel.setPosition({0, -60});
    runtime().physics().addBody(
        wheel, {.shape = engine::shape::Circle{16}, .gravityScale = 0, .linearVelocity = {0, 600}});
    runFor(300ms);
    EXPECT_FALSE(r.cut());
}

TEST_F(MechanismsTest, HangingThingsAndDoorsHoldForFiveMinutesOfHits) {
    auto& hook = place(std::make_unique<Hook>(display(), *attempt,
                                              Placement{.position = {-200, 0}, .rotation = 20, .extra = {}}));
    auto& cut = rope({-100, -100}, {0, -60});
    PendulumRecord swing{
        .base = {{100, -150}, {}}, .face = {{100, -60}, {}}, .force = 250, .damping = 0.2f, .extra = {}};
    auto& pendulum = place(std::make_unique<Pendulum>(display(), *attempt, swing));
    LiftDoorRecord lift{.door = {.position = {200, 50}, .rotation = 0, .swing = Swing::left, .extra = {}},
                        .button = {{250, 100}, {}},
                        .rotation = 0,
                        .extra = {}};
    auto& door = place(std::make_unique<LiftDoor>(display(), *attempt, lift));
    auto& sliding =
        place(std::make_unique<SlidingDoor>(display(), *attempt, EndPoints{{-50, 150}, {50, 150}, {}}));
    // Counted once everything is built and before the first hit, as the baseline for the joint
    // check at the end.
    const int joints = runtime().physics().jointCount();
    EXPECT_EQ(pendulum.pendulumGroup().numChildren(), 17);  // 16 bones and the face

    // One target for each mechanism, in turn: the hook, the rope, the pendulum, the lift door's
    // switch and the sliding door.
    const std::array targets{engine::Vec2{-200, -30}, engine::Vec2{-50, -80}, engine::Vec2{100, -80},
                             engine::Vec2{250, 100}, engine::Vec2{0, 150}};
    // Steps of two seconds up to 300 give 150 shots, 30 at each target. Second 0 aims at the hook,
    // second 2 at the rope, and second 10 is back at the hook.
    for (int second = 0; second < 300; second += 2) {
        const engine::Vec2 target = targets[static_cast<std::size_t>(second / 2) % targets.size()];
        auto& saw = fire(target + engine::Vec2{-80, 0}, {800, 0});
        runFor(2000ms);
        // Each saw is taken away before the next is fired, so they neither pile up nor add hits of
        // their own.
        saw.removeSelf();
    }
    EXPECT_TRUE(holdsTogether(hook, {-200, -20}, 120));
    EXPECT_TRUE(holdsTogether(pendulum, {100, -100}, 120));
    EXPECT_TRUE(holdsTogether(cut, {-50, -80}, 200));
    EXPECT_TRUE(holdsTogether(door, {220, 70}, 120));
    EXPECT_TRUE(holdsTogether(sliding, {0, 150}, 60));
    // The rope is struck 30 times but can be cut only once. Any further loss would mean that a
    // joint of some mechanism had given way.
    EXPECT_EQ(runtime().physics().jointCount(), joints - 1);  // the rope's one cut, and nothing else
}

TEST_F(MechanismsTest, ALiftDoorSwingsOpenAndShutAtEachHitOfItsSwitch) {
    LiftDoorRecord record{.door = {.position = {0, 0}, .rotation = 0, .swing = Swing::left, .extra = {}},
                          .button = {{100, 0}, {}},
                          .rotation = 0,
                          .extra = {}};
    auto& door = place(std::make_unique<LiftDoor>(display(), *attempt, record));
    fire({100, -60}, {0, 600});
    // The hitter needs about 0.1 s for its 60 points, which leaves the door half a second to
    // finish its swing before the angle is read.
    runFor(600ms);
    EXPECT_TRUE(door.isOpened());
    // A left swing opens through negative angles, and the next hit brings the door back to 0
    // rather than on to -360.
    EXPECT_NEAR(door.door().rotation(), -180, 0.01);
    fire({100, -60}, {0, 600});
    runFor(600ms);
    EXPECT_FALSE(door.isOpened());
    EXPECT_NEAR(door.door().rotation(), 0, 0.01);
}

TEST_F(MechanismsTest, ASlidingDoorOpensItsSlabsFromTheMiddleWithinHalfASecond) {
    auto& door = place(std::make_unique<SlidingDoor>(display(), *attempt, EndPoints{{0, 0}, {200, 0}, {}}));
    EXPECT_EQ(door.slabs(), 50);
    // Counts the children whose bodies are active, since a slab that has opened no longer takes
    // part in contacts. The two posts stay active throughout and are subtracted.
    auto activeSlabs = [&door] {
        int active = 0;
        for (int i = 0; i < door.numChildren(); ++i) {
            const auto* body = engine::PhysicsWorld::bodyOf(door.child(i));
            if (body && body->active()) ++active;
        }
        return active - 2;  // the posts
    };
    // Twice what `slabs()` reports.
    EXPECT_EQ(activeSlabs(), 100);
    // The door stands shut for 1.6 s, so this looks in halfway through the opening: some slabs
    // must be gone and others still solid. By 2.15 s none is left, and by 3.65 s the door is whole
    // again.
    runFor(1600ms + 250ms);
    EXPECT_GT(activeSlabs(), 0);
    EXPECT_LT(activeSlabs(), 100);
    runFor(300ms);
    EXPECT_EQ(activeSlabs(), 0);
    runFor(1500ms);
    EXPECT_EQ(activeSlabs(), 100);
}

TEST_F(MechanismsTest, TheWrenchAndTheSnakeRunOnWhilePaused) {
    auto& wrench =
        place(std::make_unique<Wrench>(display(), *attempt, Placement{.position = {0, 0}, .extra = {}}));
    auto& snake = place(std::make_unique<Snake>(display(), *attempt, EndPoints{{-100, 0}, {100, 0}, {}}));
    attempt->pauseFlag = true;
    // The turn is checked against the time the scheduler really advanced, not the nominal 2.5 s,
    // because at 216 degrees a second a few extra steps would already show. The angle is not
    // wrapped: 2.5 s makes 540 degrees.
    const auto from = runtime().scheduler().now();
    runFor(2500ms);
    const float seconds = std::chrono::duration<float>(runtime().scheduler().now() - from).count();
    EXPECT_NEAR(wrench.wrich().rotation(), 216 * seconds, 5);  // three turns every five seconds
    const engine::DisplayObject& head = snake.body().child(0);
    EXPECT_LT((head.position() - engine::Vec2{-100, 0}).length(), 150);  // out of its hole
}

TEST_F(MechanismsTest, AMetalPlatePatrolsToEitherSideOfItsHome) {
    MetalPlateRecord record;
    record.position = {0, 0};
    record.xDistance = 50;
    record.flyDirection = PatrolDirection::right;  // at 200 a leg takes half a second
    auto& plate = place(std::make_unique<MetalPlate>(display(), *attempt, record));
    float lowest = 0, highest = 0;
    // A hundred steps of 20 ms make two seconds, about four legs, so both ends of the patrol are
    // sampled. The extremes start from 0, the plate's home.
    for (int step = 0; step < 100; ++step) {
        runFor(20ms);
        lowest = std::min(lowest, plate.x());
        highest = std::max(highest, plate.x());
    }
    EXPECT_NEAR(highest, 50, 1);
    EXPECT_NEAR(lowest, -50, 1);
    plate.moveUp();
    runFor(1300ms);
    // Up is negative y.
    EXPECT_NEAR(plate.y(), -128, 0.01);
}

TEST_F(MechanismsTest, TheSnakesLengthAndCurveFollowItsHoles) {
    EXPECT_EQ(Snake::partCount(100), 1);
    EXPECT_EQ(Snake::partCount(200), 15);
    EXPECT_EQ(Snake::partCount(300), 32);
    // The curve begins and ends exactly at the two holes, and the four points between them shape
    // it.
    const auto p = Snake::curvePoints({-100, 0}, {100, 0});
    const std::array<engine::Vec2, 6> expected{
        {{-100, 0}, {-58.5f, 67.2f}, {4.0f, -34.0f}, {-37.6f, 119.4f}, {67.0f, -49.9f}, {100, 0}}};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].x, expected[i].x, 0.1);
        EXPECT_NEAR(p[i].y, expected[i].y, 0.1);
    }
}

TEST_F(MechanismsTest, ASawScoresASnakeOnceWhicheverPiecesItTouches) {
    auto& snake = place(std::make_unique<Snake>(display(), *attempt, EndPoints{{-100, 0}, {100, 0}, {}}));
    runFor(3000ms);  // head, part and tail all out
    // Each piece gets a saw of its own, aimed at where the piece is at that moment. A saw starts
    // 40 points to the left and flies 60 in its 100 ms, so it passes through its piece before it
    // is removed. However many pieces are struck, the snake pays 15 in total.
    for (int piece = 0; piece < snake.body().numChildren(); ++piece) {
        Saw& saw = flyingSaw(snake.body().child(piece).position() + engine::Vec2{-40, 0}, {600, 0});
        runFor(100ms);
        saw.removeSelf();
    }
    EXPECT_EQ(attempt->totalZombieScore(), 15);
}

}  // namespace
}  // namespace gw::testing

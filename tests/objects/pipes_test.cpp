// The snake pipes through real contacts: which end opens when, across pipes of one kind, and that
// whatever a pipe swallows leaves it by the open end.
#include "objects/object_fixture.h"
#include "objects/pipe.h"

#include <cmath>
#include <numbers>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class PipesTest : public ObjectFixture {
protected:
    std::shared_ptr<int> fourWayExits = std::make_shared<int>(0);
    std::shared_ptr<int> threeWayExits = std::make_shared<int>(0);

    Pipe& pipe(PipeKind kind, engine::Vec2 where, float rotation = 0) {
        return place(std::make_unique<Pipe>(display(), *attempt, kind, at(where, rotation),
                                            kind == PipeKind::fourWay ? fourWayExits : threeWayExits));
    }
    // The open end of each pipe at each of `seconds` ticks.
    std::vector<std::vector<int>> exitsOver(const std::vector<Pipe*>& pipes, int seconds) {
        std::vector<std::vector<int>> seen(pipes.size());
        runFor(1100ms);
        for (int s = 0; s < seconds; ++s) {
            for (std::size_t i = 0; i < pipes.size(); ++i)
                seen[i].push_back(pipes[i]->openExit().value_or(0));
            runFor(1000ms);
        }
        return seen;
    }
};

TEST_F(PipesTest, TheOpenEndGoesRoundAndPipesOfOneKindShareTheCount) {
    Pipe& lone = pipe(PipeKind::fourWay, {0, 0});
    EXPECT_EQ(exitsOver({&lone}, 4)[0], (std::vector{1, 2, 3, 1}));
    lone.removeSelf();

    *fourWayExits = 0;
    Pipe& first = pipe(PipeKind::fourWay, {-150, 0});
    Pipe& second = pipe(PipeKind::fourWay, {150, 0});
    Pipe& threeWay = pipe(PipeKind::threeWay, {0, 150});
    const auto seen = exitsOver({&first, &second, &threeWay}, 3);
    EXPECT_EQ(seen[0], (std::vector{1, 3, 2}));
    EXPECT_EQ(seen[1], (std::vector{2, 1, 3}));
    EXPECT_EQ(seen[2], (std::vector{1, 2, 1}));  // its own count
}

TEST_F(PipesTest, ASwallowedSawLeavesByTheOpenEndAtThreeHundred) {
    Pipe& four = pipe(PipeKind::fourWay, {0, 0});
    runFor(1200ms);  // exit 1 is open: straight up
    engine::Ref<Saw> saw = flyingSaw({-120, 0}, {500, 0});
    engine::Body& body = *engine::PhysicsWorld::bodyOf(*saw);
    runFor(400ms);
    ASSERT_TRUE(saw);
    EXPECT_TRUE(saw->isVisible());
    EXPECT_FALSE(body.sensor());
    EXPECT_NEAR(body.linearVelocity().x, 0, 1);
    EXPECT_NEAR(body.linearVelocity().y, -300, 1);
    EXPECT_LT(saw->y(), -50);
    EXPECT_EQ(soundsNamed("sounds/3WayObject.mp3"), 1);
    (void)four;
}

TEST_F(PipesTest, AWeaponSwallowedBeforeAnyEndOpensLeavesByTheFirst) {
    Pipe& three = pipe(PipeKind::threeWay, {0, 0});
    auto& knife = fire({-120, 40}, {500, -200});
    runFor(600ms);
    EXPECT_FALSE(knife.isVisible());  // held
    runFor(800ms);                    // the first end opened at 1100 ms
    EXPECT_TRUE(knife.isVisible());
    EXPECT_NEAR(engine::PhysicsWorld::bodyOf(knife)->linearVelocity().y, -300, 1);
    EXPECT_EQ(three.openExit(), 1);
}

}  // namespace
}  // namespace gw::testing

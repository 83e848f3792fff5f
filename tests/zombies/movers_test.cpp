// The zombies that move or shoot: riders on a moving path, the boss on its walk, the laser tank.
#include "objects/build_objects.h"
#include "support/level_fixture.h"
#include "world/level_file.h"
#include "world/level_fixtures.h"
#include "world/level_records.h"
#include "zombies/boss_zombie.h"
#include "zombies/laser_tank.h"
#include "zombies/moving_path.h"
#include "zombies/zombie_support.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

PathRecord pathOf(std::vector<engine::Vec2> corners, std::vector<int> riders) {
    PathRecord record;
    record.corners = std::move(corners);
    record.riders = std::move(riders);
    return record;
}

BossRecord walkOf(std::vector<engine::Vec2> corners, std::vector<engine::Vec2> cakes = {}) {
    BossRecord record;
    record.corners = std::move(corners);
    record.cakes = std::move(cakes);
    return record;
}

LaserTankRecord aimed(float angle1, float angle2, Facing direction) {
    LaserTankRecord record;
    record.angle1 = angle1;
    record.angle2 = angle2;
    record.direction = direction;
    return record;
}

class MoversTest : public ZombieKindFixture {
protected:
    std::vector<Zombie*> riders(MovingPath& path) {
        std::vector<Zombie*> found;
        for (int i = 0; i < path.numChildren(); ++i)
            if (auto* z = dynamic_cast<Zombie*>(&path.child(i))) found.push_back(z);
        return found;
    }
    // A square walk of sides of 100 points, the fifth side of no length.
    BossRecord squareWalk(std::vector<engine::Vec2> cakes = {}) {
        return walkOf({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, std::move(cakes));
    }
};

TEST_F(MoversTest, TheLevelBuildsItsPathsBossesAndTanksInTheOrderOfItsObjectLists) {
    const auto level = LevelFile::parse(kEveryKind, "every kind");
    ASSERT_TRUE(level) << level.error();
    buildObjects(runtime().display(), *attempt, *level);
    std::vector<std::string> order;
    for (int i = 0; i < world->numChildren(); ++i) {
        engine::DisplayObject& o = world->child(i);
        if (auto* path = dynamic_cast<MovingPath*>(&o))
            order.push_back("path of " + std::to_string(riders(*path).size()));
        if (dynamic_cast<BossZombie*>(&o)) order.push_back("boss");
        if (dynamic_cast<LaserTank*>(&o)) order.push_back("tank");
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"path of " + std::to_string(level->movingZombiePath[0].riderCount()),
                                        "boss", "tank"}));
}

TEST_F(MoversTest, RidersTakeTheirSlotsFortyPointsApartAndRideOnePointATick) {
    // Sides of 200, 200, 200, 200 and 90: room for 22.
    PathRecord record = pathOf({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 90}}, {1, 2, 5, 9});
    auto& path = makeMovingPath(runtime().display(), *attempt, *world, record);
    const auto line = riders(path);
    ASSERT_EQ(line.size(), 3u);  // code 9 builds nothing and takes no slot
    auto near = [](engine::Vec2 a, engine::Vec2 b) { return (a - b).length() < 1; };
    EXPECT_PRED2(near, line[0]->position(), (engine::Vec2{0, 40}));  // 40 before the first corner
    EXPECT_PRED2(near, line[1]->position(), (engine::Vec2{0, 80}));
    EXPECT_PRED2(near, line[2]->position(), (engine::Vec2{0, 130}));  // 40 before the fifth corner
    play(1000ms);
    // Sixty points a second: forty to the first corner, then on along the first side.
    EXPECT_PRED2(near, line[0]->position(), (engine::Vec2{20, 0}));
    attempt->pauseFlag = true;
    play(1000ms);  // riders ride on while play is paused
    EXPECT_PRED2(near, line[0]->position(), (engine::Vec2{80, 0}));
}

TEST_F(MoversTest, ASpikeOnAStandingZombieTakesTheRidersOfItsKindAtTheirPrice) {
    auto& path =
        makeMovingPath(runtime().display(), *attempt, *world,
                       pathOf({{-200, 100}, {200, 100}, {200, 200}, {-200, 200}, {-200, 150}}, {1, 1, 2, 8}));
    standing(ZombieKind::normal);
    strike(Hitter::spike);
    EXPECT_EQ(attempt->totalZombieScore(), 125 + 140 + 140);
    EXPECT_EQ(kills.size(), 3u);
    EXPECT_EQ(riders(path).size(), 2u);  // the normal1 rider and the angel ride on
}

TEST_F(MoversTest, AKilledRidersHalvesFlyFromWhereItHasGot) {
    auto& path = makeMovingPath(runtime().display(), *attempt, *world,
                                pathOf({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 90}}, {1}));
    play(2000ms);
    Zombie& rider = *riders(path).front();
    const engine::Vec2 at = rider.position();
    rider.sweptAway();
    play(16ms);
    int halves = 0;
    for (int i = 0; i < path.numChildren(); ++i) {
        const LevelObject* o = levelObjectOf(path.child(i));
        if (!o || (o->tags.name != Name::part1 && o->tags.name != Name::part2)) continue;
        ++halves;
        EXPECT_LT((path.child(i).position() - at).length(), 10);
    }
    EXPECT_EQ(halves, 2);
}

TEST_F(MoversTest, TheBossWalksAfterItWakesTurnsAtCornersAndStandsStillWhilePaused) {
    auto& boss = makeBoss(runtime().display(), *attempt, *world, squareWalk());
    engine::Ref<BossZombie> alive(boss);
    play(1200ms);
    ASSERT_GE(boss.numChildren(), 1);
    engine::DisplayObject& body = boss.child(0);
    const engine::Vec2 woke = body.position();
    play(1000ms);
    EXPECT_NEAR(body.x() - woke.x, 60, 1.5);
    attempt->pauseFlag = true;
    play(1000ms);
    EXPECT_NEAR(body.x() - woke.x, 60, 1.5);
    attempt->pauseFlag = false;
    play(1000ms);  // past the corner: a second's turn before the next side
    EXPECT_NEAR(body.x(), 100, 0.5);
    EXPECT_LT(body.y(), 5);
}

TEST_F(MoversTest, TheBossTakesTwoPlainHitsAndGrowsStrongerOnHotDogs) {
    {
        auto& boss = makeBoss(runtime().display(), *attempt, *world, squareWalk());
        boss.setPosition({});
        engine::Ref<BossZombie> alive(boss);
        strike(Hitter::saw);  // the saw crosses its first corner at the origin
        ASSERT_TRUE(alive);
        EXPECT_DOUBLE_EQ(boss.health(), 0.5);
        strike(Hitter::saw);
        EXPECT_TRUE(!alive);
        EXPECT_EQ(attempt->totalZombieScore(), 200);
        EXPECT_EQ(kills.size(), 1u);
        EXPECT_EQ(goal(&GoalData::bossZombieCount), 1);
    }
    kills.clear();
    const int before = attempt->totalZombieScore();
    auto& fed = makeBoss(runtime().display(), *attempt, *world, squareWalk({{40, 0}, {100, 50}}));
    engine::Ref<BossZombie> alive(fed);
    play(1200ms + 3000ms + 1000ms + 3000ms);  // two meals and a corner on the way
    EXPECT_NEAR(fed.health(), 1.8, 1e-9);
    EXPECT_EQ(fed.healthPoints(), 300);  // just under 1.8: three half points
    setOffBlast(*attempt, *world, BlastSource::tnt, fed.child(0).position());
    play(500ms);
    EXPECT_TRUE(!alive);
    EXPECT_EQ(attempt->totalZombieScore() - before, 300 + 250);
    EXPECT_EQ(kills.size(), 1u);
}

TEST_F(MoversTest, TheInfectionHidesTheBossUntilItsNextHitAndNeverCuresIt) {
    // A walk round a square of one point keeps the boss where the probe falls.
    BossRecord walk = walkOf({{0, 40}, {1, 40}, {1, 41}, {0, 41}, {0, 40}});
    auto& boss = makeBoss(runtime().display(), *attempt, *world, walk);
    standing(ZombieKind::infected);
    const int parts = boss.numChildren();
    play(6100ms);
    engine::DisplayObject& body = boss.child(0);
    EXPECT_FALSE(body.isVisible());
    EXPECT_EQ(attempt->totalZombieScore(), 25);
    fire({-60, 40}, {600, 0});
    play(1500ms);
    EXPECT_TRUE(body.isVisible());  // shown again by the hit
    EXPECT_EQ(attempt->totalZombieScore(), 25 + 100);
    EXPECT_EQ(boss.numChildren(), parts + 2);  // the two overlays stay where they were laid
}

TEST_F(MoversTest, TheProbeAfterOneThatInfectedTheBossFallsFromTheBossesBody) {
    BossRecord walk = walkOf({{40, 10}, {41, 10}, {41, 11}, {40, 11}, {40, 10}});
    makeBoss(runtime().display(), *attempt, *world, walk);  // within the first probe's reach
    standing(ZombieKind::infected);
    engine::Ref<Zombie> below = standing(ZombieKind::normal, {65, 120});  // out of reach of its own line
    play(6100ms);
    EXPECT_EQ(attempt->totalZombieScore(), 25);  // the boss
    EXPECT_FALSE(below->infected());
    play(6000ms);  // the next probe has fallen that far
    EXPECT_TRUE(below->infected());
}

TEST_F(MoversTest, AHotDogCutByASawFeedsNobody) {
    auto& boss = makeBoss(runtime().display(), *attempt, *world, squareWalk({{40, 0}}));
    fire({-20, 0}, {600, 0});
    play(300ms);
    EXPECT_EQ(soundsNamed("sounds/HotDogCut.mp3"), 1);
    play(1200ms + 3000ms);
    EXPECT_DOUBLE_EQ(boss.health(), 0.5);  // the saw went on to hit the boss, and it ate nothing
}

TEST_F(MoversTest, ATankIsWoundedByAPlainHitAndKilledByTheNextOrByAPowerSaw) {
    const LaserTankRecord aim = aimed(0, 0, Facing::right);
    engine::Ref<LaserTank> tank = makeLaserTank(runtime().display(), *attempt, *world, aim);
    strike(Hitter::saw);
    ASSERT_TRUE(tank);
    EXPECT_TRUE(tank->wounded());
    EXPECT_EQ(tank->life(), 50);
    strike(Hitter::knife);
    EXPECT_TRUE(!tank);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(attempt->totalZombieScore(), 0);  // a tank pays nothing of its own

    engine::Ref<LaserTank> fresh = makeLaserTank(runtime().display(), *attempt, *world, aim);
    fire({-60, 0}, {600, 0}, SawKind::tapDown);
    play(300ms);
    EXPECT_TRUE(!fresh);
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(MoversTest, ABlastTakesATankOnceButTheFireSawsBlastLeavesIt) {
    const LaserTankRecord aim = aimed(0, 90, Facing::left);
    engine::Ref<LaserTank> tank = makeLaserTank(runtime().display(), *attempt, *world, aim);
    strike(Hitter::fireBlast);
    ASSERT_TRUE(tank);
    EXPECT_TRUE(kills.empty());
    strike(Hitter::explodingBlast);
    EXPECT_TRUE(!tank);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(attempt->totalZombieScore(), 50);
}

TEST_F(MoversTest, TheBoltsLeaveOnTimeAndBreakAKnifeButNotAWheel) {
    const LaserTankRecord aim = aimed(0, 0, Facing::right);
    engine::Ref<LaserTank> tank = makeLaserTank(runtime().display(), *attempt, *world, aim);
    // Before the first volley the bolts wait at the gun: a knife crossing it meets them too.
    engine::Ref<TestHitter> knife =
        thrown({Name::weapon, Type::knife, Type1::knife}, {0, 200}, {0, -600}, true);
    // A wheel waiting where the first bolt will pass, 30 degrees above the x axis.
    engine::Ref<TestHitter> wheel = thrown({Name::weapon, Type::wheel, Type1::none}, {161, -66}, {}, true);
    play(1000ms);
    EXPECT_TRUE(!knife);
    EXPECT_EQ(tank->life(), 50);                       // and the knife wounded the tank on its way
    EXPECT_EQ(soundsNamed("sounds/SawBreak.mp3"), 3);  // one for each bolt that met it
    play(3050ms);
    EXPECT_EQ(soundsNamed("sounds/FiringObject.mp3"), 0);
    play(100ms);
    EXPECT_EQ(soundsNamed("sounds/FiringObject.mp3"), 1);
    play(400ms);
    const auto started = audio().takeStarted();
    EXPECT_EQ(std::count(started.begin(), started.end(), "sounds/FiringObject.mp3"), 2);
    // The first bolt met the wheel, flashed and left it.
    EXPECT_GE(std::count(started.begin(), started.end(), "sounds/SawBreak.mp3"), 1);
    EXPECT_TRUE(wheel);
}

}  // namespace
}  // namespace gw::testing

// The brain, the flip switch and the crow through real contacts: what each pays, once, and whom
// the switch moves.
#include "core/game.h"
#include "objects/brain.h"
#include "objects/crow.h"
#include "objects/flip_switch.h"
#include "objects/object_fixture.h"
#include "world/blast.h"
#include "zombies/ghost_zombie.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

using PickupsTest = ObjectFixture;

// A switch below the origin that takes what stands in its rectangle 200 points right.
const FlipRecord kTheSwitch{
    .source = {-100, -50}, .sourceEnd = {-60, -10}, .button = {0, 100}, .target = {100, -50}, .extra = {}};

TEST_F(PickupsTest, ABrainPaysItsCoinsOntoTheLiveBalanceOnce) {
    const int before = game().wallet.coins();
    place(std::make_unique<Brain>(display(), *attempt, at({0, 0})));
    game().wallet.addCoins(7);  // earned meanwhile: the brain must not wipe it
    fire({-60, 0}, {600, 0});
    setOffBlast(*attempt, *world, BlastSource::fireSaw, {0, 0});
    runFor(300ms);
    EXPECT_EQ(game().wallet.coins(), before + 7 + 100);
    EXPECT_EQ(attempt->totalZombieScore(), 100);
    EXPECT_EQ(game().saves.goalData->brainCount, 1);
    EXPECT_EQ(soundsNamed("sounds/BrainCollect.mp3"), 1);
}

TEST_F(PickupsTest, OnlyTheFireSawsBlastCollectsABrain) {
    auto& brain = place(std::make_unique<Brain>(display(), *attempt, at({0, 0})));
    setOffBlast(*attempt, *world, BlastSource::tnt, {0, 0});
    setOffBlast(*attempt, *world, BlastSource::barrel, {0, 0});
    runFor(300ms);
    EXPECT_FALSE(brain.collected());
    setOffBlast(*attempt, *world, BlastSource::fireSaw, {0, 0});
    runFor(300ms);
    EXPECT_TRUE(brain.collected());
}

TEST_F(PickupsTest, TheSwitchMovesTheZombiesOfItsRectangleOnceAndPaysOnce) {
    engine::Ref<Zombie> edge = zombie({-100, -50});  // on the rectangle's corner
    engine::Ref<Zombie> inside = zombie({-80, -30});
    engine::Ref<Zombie> outside = zombie({40, -30});
    auto& flip = place(std::make_unique<FlipSwitch>(display(), *attempt, kTheSwitch));
    EXPECT_EQ(flip.collected(), 2u);
    // Two hitters on the button in the same moment.
    fire({-40, 105}, {600, 0});
    fire({-45, 105}, {600, 0});
    runFor(200ms);
    EXPECT_EQ(attempt->totalZombieScore(), 20);
    EXPECT_EQ(soundsNamed("sounds/FilpObject.mp3"), 1);
    EXPECT_FALSE(engine::PhysicsWorld::bodyOf(*inside)->active());  // not to be hit on the way
    runFor(1000ms);
    EXPECT_EQ(edge->position(), (engine::Vec2{100, -50}));
    EXPECT_EQ(inside->position(), (engine::Vec2{120, -30}));
    EXPECT_EQ(outside->position(), (engine::Vec2{40, -30}));
    EXPECT_TRUE(engine::PhysicsWorld::bodyOf(*inside)->active());
    EXPECT_EQ(inside->part1()->position(), (engine::Vec2{120, -40}));  // its halves came along
    setOffBlast(*attempt, *world, BlastSource::barrel, {0, 100});
    runFor(300ms);
    EXPECT_EQ(attempt->totalZombieScore(), 20);
}

TEST_F(PickupsTest, AGhostTheSwitchMovesHauntsItsNewPlace) {
    // Its rectangle, 20 points square, lies wholly in the switch's.
    auto& ghost = place(
        std::make_unique<GhostZombie>(display(), *attempt, engine::Vec2{-90, -40}, engine::Vec2{-70, -20}));
    auto& flip = place(std::make_unique<FlipSwitch>(display(), *attempt, kTheSwitch));
    EXPECT_EQ(flip.collected(), 1u);
    fire({-40, 105}, {600, 0});
    runFor(1300ms);
    EXPECT_EQ(ghost.position(), (engine::Vec2{110, -40}));
    runFor(7000ms);  // gone from 7.53 s
    EXPECT_FALSE(ghost.showing());
    runFor(3000ms);  // and back by 9.56 s, somewhere in its rectangle, wherever that now is
    ASSERT_TRUE(ghost.showing());
    const engine::Vec2 spot = ghost.position();
    EXPECT_TRUE(spot.x >= 110 && spot.x <= 130 && spot.y >= -40 && spot.y <= -20) << spot.x << ", " << spot.y;
}

TEST_F(PickupsTest, ASawThroughTheCarriedSawDownsTheCrowOnceAndItsSawKills) {
    engine::Ref<Crow> crow = place(std::make_unique<Crow>(display(), *attempt, at({0, -100})));
    runFor(6000ms);  // well into the view
    fire(crow->weapon().position() + engine::Vec2{0, 40}, {0, -200});
    runFor(200ms);
    EXPECT_TRUE(crow->isCollied());
    zombie({crow->weapon().x(), 60});                 // right below the falling saw
    fire({crow->weapon().x() - 60, -115}, {600, 0});  // through the bird, over its falling saw
    runFor(3000ms);
    EXPECT_EQ(attempt->totalZombieScore(), 100 + 25 + 30);  // the crow, and a kill by its saw
    EXPECT_EQ(kills.size(), 1u);
}

TEST_F(PickupsTest, AnUnhitCrowCawsFourTimesAndAPauseStopsItsFlight) {
    auto& crow = place(std::make_unique<Crow>(display(), *attempt, at({0, -100})));
    runFor(5000ms);
    attempt->pauseFlag = true;
    runFor(3000ms);
    attempt->pauseFlag = false;
    runFor(9200ms);  // the flight ends 3 s late
    EXPECT_GT(crow.weapon().x(), -550);
    runFor(600ms);
    EXPECT_EQ(crow.weapon().x(), -550);
    EXPECT_EQ(soundsNamed("sounds/Bird.mp3"), 3);  // the fourth fell in the pause
}

}  // namespace
}  // namespace gw::testing

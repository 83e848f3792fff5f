// The one kill path, through real contacts: who kills, how often, and what each death pays.
#include "zombies/zombie.h"
#include "support/level_fixture.h"
#include "world/blast.h"
#include "zombies/angel.h"
#include "zombies/normal_zombie.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Helpers shared by the tests below. A typical test places zombies near the origin, runs the level
// for a while, then compares the score, the recorded kills and the sounds. Zombies are held
// through engine::Ref, which tests false once its zombie is gone, so a death can be checked
// without touching a dead object.
class ZombieTest : public LevelFixture {
protected:
    // Places the zombie first and creates its parts afterwards. The returned reference goes stale
    // when the zombie dies, so a test that looks at it later keeps an engine::Ref. With `into` set
    // the zombie rides in that group and `at` is measured from the group.
    Zombie& zombie(engine::Vec2 at, ZombieKind kind = ZombieKind::normal, engine::Group* into = nullptr) {
        Zombie& z = place(makeNormalZombie(runtime().display(), *attempt, kind, at), into);
        z.createParts();
        return z;
    }
    // The infection's two pictures, as an infected zombie's probe lays them.
    void infect(Zombie& z) {
        z.infect(std::make_unique<engine::Rectangle>(runtime().display(), 36, 41),
                 std::make_unique<engine::Rectangle>(runtime().display(), 25, 30));
    }
    // A level saw crossing the origin from the left.
    void plainHitAtOrigin() {
        fire({-60, 0}, {600, 0});
        runFor(300ms);
    }
    int hammerKills() { return game().saves.goalData->killZombieHammerCount; }
};

// Both kinds pay the same 25, so three deaths give 75, in the attempt's total and in the shown
// score alike. The hammer count must stay 0 because the saw is a plain one.
TEST_F(ZombieTest, ASawCrossingThreeNormalZombiesKillsEachOnceForTwentyFive) {
    engine::Ref<Zombie> a = zombie({0, 0});
    engine::Ref<Zombie> b = zombie({60, 0}, ZombieKind::normal1);
    engine::Ref<Zombie> c = zombie({120, 0});
    fire({-80, 0}, {600, 0});
    runFor(600ms);
    EXPECT_TRUE(!a && !b && !c);
    EXPECT_EQ(attempt->totalZombieScore(), 75);
    EXPECT_EQ(shownScore, 75);
    // Stops here on a wrong count, since the next lines index into the list.
    ASSERT_EQ(kills.size(), 3u);
    EXPECT_EQ(kills[0].kind, Type1::normal);
    EXPECT_EQ(kills[1].kind, Type1::normal1);
    EXPECT_EQ(soundsNamed("sounds/ZombieKill.mp3"), 3);
    EXPECT_EQ(hammerKills(), 0);
}

// The two hammers start 40 points either side of the zombie at equal speeds, so they arrive
// together. Paying per contact instead of per death would show here as 50 points, two kills and a
// hammer count of 2.
TEST_F(ZombieTest, TwoHittersInOneStepGiveOneKill) {
    zombie({0, 0});
    fire({-40, 0}, {600, 0}, SawKind::hammer);
    fire({40, 0}, {-600, 0}, SawKind::hammer);
    runFor(300ms);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(attempt->totalZombieScore(), 25);
    EXPECT_EQ(hammerKills(), 1);  // a hammer kill counts towards its goal
}

TEST_F(ZombieTest, TheDeadHalvesFlyFromAboveAndBelowTheLoweredFace) {
    engine::Ref<Zombie> z = zombie({0, 0}, ZombieKind::normal1);
    EXPECT_EQ(z->y(), 5);  // it stands 5 points below its record
    fire({-60, 0}, {600, 0});
    runFor(400ms);
    int flying = 0;
    // The halves are loose children of the world, found by their name tags. Children that are not
    // level objects come back null and are skipped.
    for (int i = 0; i < world->numChildren(); ++i) {
        const LevelObject* half = levelObjectOf(world->child(i));
        if (!half || (half->tags.name != Name::part1 && half->tags.name != Name::part2)) continue;
        ++flying;
        EXPECT_TRUE(world->child(i).isVisible());
        // y grows downwards, so a smaller y is higher. The bound of 15 is ten points below the
        // lowered face at y 5, and both halves must be above it.
        EXPECT_LT(world->child(i).y(), 5 + 10);  // thrown upwards
    }
    EXPECT_EQ(flying, 2);
}

// The spike saw flies along y = 0 and meets just the first zombie. The others lie off that line:
// two stand at y = -100, and the rider sits in a path whose origin is at y = 100. Their deaths
// therefore come from the rule and not from a contact, while the two normal1 zombies show that the
// rule stops at the touched kind.
TEST_F(ZombieTest, TheSpikeRuleKillsEveryZombieOfTheTouchedKindStandingOrRiding) {
    auto& path = world->add<TestPath>(*attempt);
    path.setPosition({0, 100});
    engine::Ref<Zombie> touched = zombie({0, 0});
    engine::Ref<Zombie> frozen = zombie({200, -100});
    frozen->freeze();
    engine::Ref<Zombie> infected = zombie({-200, -100});
    infect(*infected);
    engine::Ref<Zombie> rider = zombie({0, 0}, ZombieKind::normal, &path);
    engine::Ref<Zombie> otherKind = zombie({-100, -100}, ZombieKind::normal1);
    engine::Ref<Zombie> otherRider = zombie({40, 0}, ZombieKind::normal1, &path);

    fire({-60, 0}, {600, 0}, SawKind::spike);
    runFor(200ms);
    EXPECT_TRUE(!touched && !frozen && !infected && !rider);
    EXPECT_FALSE(!otherKind || !otherRider);
    // Standing 125 each, the infected one 25 more, the rider 140; freezing paid 50.
    EXPECT_EQ(attempt->totalZombieScore(), 50 + 125 + 125 + 150 + 140);
    EXPECT_EQ(kills.size(), 4u);
    // Deaths under the spike rule are reported without a kind, the touched zombie's included.
    for (const auto& k : kills) EXPECT_FALSE(k.kind);
    runFor(400ms);
    EXPECT_EQ(soundsNamed("sounds/ZombieKill.mp3"), 5);  // four deaths, the first standing one twice
}

// Follows the score through the whole sequence: 50 for freezing, nothing for the plain hit on the
// ice, 50 more for the thaw, then the usual 25 for the kill, which makes 125.
TEST_F(ZombieTest, AFrozenZombieTurnsPlainHitsAwayUntilAHammerBreaksItsIce) {
    engine::Ref<Zombie> z = zombie({0, 0});
    z->freeze();
    EXPECT_EQ(attempt->totalZombieScore(), 50);  // what the freeze burst pays
    auto& saw = fire({-60, 0}, {300, 0});
    runFor(500ms);
    // The zombie must have survived, because the steps below call through the reference.
    ASSERT_TRUE(z);
    EXPECT_LT(saw.x(), 0);  // the saw bounced off the solid ice
    EXPECT_EQ(attempt->totalZombieScore(), 50);

    z->thaw();  // what a hammer saw passing through does
    EXPECT_EQ(z->tags.type, Type::unFreezed);
    EXPECT_EQ(attempt->totalZombieScore(), 100);
    EXPECT_EQ(soundsNamed("sounds/FreezeBreak.mp3"), 1);
    plainHitAtOrigin();
    EXPECT_TRUE(!z);
    EXPECT_EQ(attempt->totalZombieScore(), 125);
    EXPECT_EQ(kills.size(), 1u);
}

// Each of the two hits pays 25, but the first leaves no kill record: it removes both overlays,
// taking the child count from 3 back to 1, and shows the face again.
TEST_F(ZombieTest, AnInfectedZombieIsCuredByTheFirstPlainHitAndKilledByTheNext) {
    engine::Ref<Zombie> z = zombie({0, 0});
    infect(*z);
    EXPECT_FALSE(z->face().isVisible());
    EXPECT_EQ(z->numChildren(), 3);  // the overlays ride with their zombie
    plainHitAtOrigin();
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->infected());
    EXPECT_TRUE(z->face().isVisible());
    EXPECT_EQ(z->numChildren(), 1);
    EXPECT_EQ(attempt->totalZombieScore(), 25);
    EXPECT_TRUE(kills.empty());
    plainHitAtOrigin();
    EXPECT_TRUE(!z);
    EXPECT_EQ(attempt->totalZombieScore(), 50);
    EXPECT_EQ(kills.size(), 1u);
}

TEST_F(ZombieTest, TheBigSawSkipsTheCureAndKillsAFrozenZombieToo) {
    engine::Ref<Zombie> infected = zombie({0, 0});
    infect(*infected);
    engine::Ref<Zombie> frozen = zombie({100, 0});
    frozen->freeze();
    auto& big = fire({-80, 0}, {600, 0}, SawKind::bigSaw);
    // As a sensor the saw still reports contacts but is not pushed back by them, so it passes the
    // first zombie and reaches the frozen one at x = 100.
    engine::PhysicsWorld::bodyOf(big)->setSensor(true);
    runFor(500ms);
    EXPECT_TRUE(!infected && !frozen);
    EXPECT_EQ(attempt->totalZombieScore(), 50 + 25 + 50);  // the frozen one's freeze paid 50
    EXPECT_EQ(kills.size(), 2u);
}

// Two equal blasts, 30 points to either side, both cover the zombie, yet the score may rise by one
// payment only. The attempt is shared by all four cases, so the score and the goal counter are
// compared with their values at the start of the case.
TEST_F(ZombieTest, EachBlastPaysByItsSourceAndKillsOnceWhenTwoOverlap) {
    struct Case {
        BlastSource source;
        int paid;
    };
    for (const Case& c : {Case{BlastSource::tnt, 25}, Case{BlastSource::barrel, 175},
                          Case{BlastSource::fireSaw, 20}, Case{BlastSource::explodingSpike, 75}}) {
        SCOPED_TRACE(static_cast<int>(c.source));
        kills.clear();
        const int before = attempt->totalZombieScore();
        const int counted = game().saves.goalData->explosionZombieCount;
        engine::Ref<Zombie> z = zombie({0, 0});
        setOffBlast(*attempt, *world, c.source, {30, 0});
        setOffBlast(*attempt, *world, c.source, {-30, 0});
        runFor(1000ms);
        EXPECT_TRUE(!z);
        EXPECT_EQ(attempt->totalZombieScore() - before, c.paid);
        ASSERT_EQ(kills.size(), 1u);
        // Of these four sources, only the fire saw's blast reports the kind of its victim.
        EXPECT_EQ(kills[0].kind.has_value(), c.source == BlastSource::fireSaw);
        EXPECT_EQ(game().saves.goalData->explosionZombieCount, counted + 1);
    }
}

// Looks at three moments. Shortly after the blast arms, the exploding zombie's victim is already
// gone, while the others still stand with a burnt face. 250 ms later they are dead as well, under
// a smoke puff. After another 1.5 seconds neither picture may be left in the world.
TEST_F(ZombieTest, AnExplodingZombiesBlastTakesAtOnceAndTheOtherBlastsLeaveABurntFaceThatClears) {
    struct Case {
        BlastSource source;
        bool atOnce, burnt;
    };
    // Burnt faces, and the smoke puffs over them.
    auto count = [this](bool puffs) {
        int n = 0;
        for (int i = 0; i < world->numChildren(); ++i) {
            auto* image = dynamic_cast<engine::Image*>(&world->child(i));
            auto* sprite = dynamic_cast<engine::Sprite*>(&world->child(i));
            if (puffs ? sprite && sprite->sequence() == "zombieBlast"
                      : image && image->path() == "image/burn-face-zombie.png")
                ++n;
        }
        return n;
    };
    for (const Case& c :
         {Case{BlastSource::explodingZombie, true, false}, Case{BlastSource::tnt, false, true},
          Case{BlastSource::barrel, false, true}, Case{BlastSource::fireSaw, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.source));
        engine::Ref<Zombie> z = zombie({0, 0});
        setOffBlast(*attempt, *world, c.source, {30, 0});
        // The arming delay differs by source, so the wait is taken from the blast's own row. The
        // 50 ms on top fall inside the 200 ms between being caught and dying; the next wait brings
        // the total to 300 ms and passes it.
        runFor(blastRow(c.source).armAfter + 50ms);
        EXPECT_EQ(!z, c.atOnce);
        EXPECT_EQ(count(false), c.burnt ? 1 : 0);
        runFor(250ms);
        EXPECT_TRUE(!z);
        EXPECT_EQ(count(true), c.burnt ? 1 : 0);
        runFor(1500ms);
        EXPECT_EQ(count(false) + count(true), 0);
    }
}

// Losing an angel sets both flags but is not recorded as a kill.
TEST_F(ZombieTest, AnExplodingZombiesBlastStillLosesTheAttemptOnTheAngelItTakes) {
    engine::Ref<Zombie> angel =
        place(std::make_unique<Angel>(runtime().display(), *attempt, engine::Vec2{0, 0}));
    setOffBlast(*attempt, *world, BlastSource::explodingZombie, {30, 0});
    runFor(100ms);
    EXPECT_TRUE(!angel);
    EXPECT_TRUE(attempt->killAngel && attempt->gameOverFlag);
    EXPECT_TRUE(kills.empty());
}

TEST_F(ZombieTest, WhatAnAttemptStartedEndsWithIt) {
    engine::Ref<Zombie> z = zombie({0, 0});
    setOffBlast(*attempt, *world, BlastSource::tnt, {0, 0});
    runFor(150ms);  // caught, its death 200 ms away
    // Caught already, but not yet destroyed. The checks after the attempt's end still read through
    // `z`, so the zombie has to outlast it.
    ASSERT_TRUE(z->isRemoved);
    attempt->end();
    runFor(6000ms);  // past the death and every idle step
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    EXPECT_FALSE(z->timerID1.active());
    EXPECT_FALSE(z->face().isPlaying());
}

// Steps are counted at 60 to the second. After 298 the blink must not have begun, and after 301 it
// must be playing, which leaves a small margin around the five seconds.
TEST_F(ZombieTest, TheIdleBlinkComesFirstAfterFiveSecondsThenAtRandomAndGoesOnWhilePaused) {
    engine::Ref<Zombie> z = zombie({0, 0});
    attempt->pauseFlag = true;
    auto ticks = [this](int n) {
        for (int i = 0; i < n; ++i) tick();
    };
    ticks(5 * 60 - 2);
    EXPECT_FALSE(z->face().isPlaying());
    ticks(3);
    EXPECT_TRUE(z->face().isPlaying());
    EXPECT_EQ(z->face().sequence(), "seq1");
    ticks(2 * 60);
    EXPECT_FALSE(z->face().isPlaying());  // played once
    int blinks = 0;
    for (int i = 0; i < 11 * 60; ++i) {
        const bool was = z->face().isPlaying();
        tick();
        // Counts starts, not playing steps: a blink adds one on the step where the face goes from
        // still to playing.
        blinks += !was && z->face().isPlaying();
    }
    EXPECT_GE(blinks, 1);  // the next comes within 3 to 11 seconds
}

// The sweep raises the goal's count of killed zombies although no kill is recorded, and it pays
// 125 plus 25 for the infection.
TEST_F(ZombieTest, TheSweepScoresAndRemovesWithoutAKill) {
    engine::Ref<Zombie> z = zombie({0, 0});
    infect(*z);
    const int counted = game().saves.goalData->killZombieCount;
    z->sweptAway();
    EXPECT_TRUE(!z);
    EXPECT_EQ(attempt->totalZombieScore(), 125 + 25);
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(game().saves.goalData->killZombieCount, counted + 1);
}

}  // namespace
}  // namespace gw::testing

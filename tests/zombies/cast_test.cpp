// What each kind does beyond dying: the freeze burst, the lost attempt, the broken shield, the
// knives, the chains of explosions, the bonus saws, the spreading infection and the haunting.
#include "support/level_fixture.h"
#include "zombies/angel.h"
#include "zombies/fortune_zombie.h"
#include "zombies/ghost_zombie.h"
#include "zombies/ninja_zombie.h"
#include "zombies/shield_zombie.h"
#include "zombies/zombie_support.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class CastTest : public ZombieKindFixture {
protected:
    // The listener is tied to this attempt. A test that puts another Attempt in its place no
    // longer counts losses here and has to listen for itself.
    CastTest() {
        attempt->events().listen(
            [this](const LevelDecided& e) {
                if (!e.won) ++lost;
            },
            attempt->lifetime());
    }
    // Looks only at the world's direct children, and derived classes count too, so
    // countOf<Zombie>() finds every kind that stands on the level but no rider, which is a child
    // of its path.
    template <class T>
    int countOf() const {
        int n = 0;
        for (int i = 0; i < world->numChildren(); ++i) n += dynamic_cast<T*>(&world->child(i)) != nullptr;
        return n;
    }
    int lost = 0;
};

TEST_F(CastTest, APlainHitOnAnIceZombieFreezesItAndTheFacesAroundIt) {
    engine::Ref<Zombie> cool = standing(ZombieKind::cool);
    engine::Ref<Zombie> above = standing(ZombieKind::normal, {0, -45});
    engine::Ref<Zombie> below = standing(ZombieKind::shield, {0, 45});
    engine::Ref<Zombie> far = standing(ZombieKind::normal, {0, 120});
    // The burst catches the faces 45 away and not the one at 120. The three freeze sounds match
    // the three frozen zombies, but only the two neighbours pay.
    strike(Hitter::saw);
    EXPECT_TRUE(cool->frozen() && above->frozen() && below->frozen());
    EXPECT_FALSE(far->frozen());
    EXPECT_EQ(attempt->totalZombieScore(), 100);  // 50 a face; the ice zombie itself pays nothing
    EXPECT_EQ(soundsNamed("sounds/FreezeZombie.mp3"), 3);
    EXPECT_EQ(above->numChildren(), 2);  // face and ice
    EXPECT_EQ(cool->numChildren(), 2);   // face and the hidden thawed body: no ice of its own

    // Solid now: the next saw bounces off, and its burst finds nothing new to freeze.
    auto& saw = fire({-60, 0}, {300, 0});
    // The saw starts at -60 and must still be left of the zombie at 0 when the time is up; one
    // that got through would have gone on to the right.
    runFor(600ms);
    EXPECT_LT(saw.x(), 0);
    EXPECT_EQ(attempt->totalZombieScore(), 100);
    EXPECT_TRUE(kills.empty());
}

TEST_F(CastTest, AHammerBreaksAnIceZombieAndTheNextHitKillsIt) {
    engine::Ref<Zombie> cool = standing(ZombieKind::cool);
    strike(Hitter::hammer);
    // The first hammer hit pays 35 and only swaps the face for the thawed body, marked unFreezed,
    // so the reference must still be alive here. The second pays 50 and is the one kill.
    ASSERT_TRUE(cool);
    EXPECT_EQ(cool->tags.type, Type::unFreezed);
    EXPECT_FALSE(cool->face().isVisible());
    EXPECT_EQ(soundsNamed("sounds/FreezeBreak.mp3"), 1);
    strike(Hitter::hammer);
    EXPECT_TRUE(!cool);
    EXPECT_EQ(attempt->totalZombieScore(), 35 + 50);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(goal(&GoalData::killZombieHammerCount), 1);
}

TEST_F(CastTest, HittingAnAngelLosesTheAttemptTwoSecondsLaterAndCountsNoKill) {
    engine::Ref<Zombie> angel = standing(ZombieKind::angel);
    fire({-60, 0}, {600, 0});
    runFor(300ms);
    EXPECT_TRUE(!angel);
    EXPECT_TRUE(attempt->killAngel && attempt->gameOverFlag && attempt->arrowActive &&
                attempt->callrescueScreen);
    EXPECT_EQ(soundsNamed("sounds/AngelKill.mp3"), 1);
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    // Counted from the shot, 1900 ms is too early for the loss and 2100 ms is enough: the two
    // seconds start at the hit, which has to come within the first 100 ms.
    runFor(1600ms);
    EXPECT_EQ(lost, 0);
    runFor(200ms);
    EXPECT_EQ(lost, 1);
}

TEST_F(CastTest, AFrozenAngelIgnoresSawsAndABlastTakesItWithoutLosing) {
    engine::Ref<Zombie> angel = standing(ZombieKind::angel);
    angel->freeze();
    strike(Hitter::saw);
    ASSERT_TRUE(angel);
    EXPECT_FALSE(attempt->killAngel);
    strike(Hitter::tnt);
    EXPECT_TRUE(!angel);
    EXPECT_FALSE(attempt->killAngel);
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(goal(&GoalData::explosionZombieCount), 1);
    // Longer than the two-second delay of a lost attempt, so a loss that was merely postponed
    // would show up here.
    runFor(2500ms);
    EXPECT_EQ(lost, 0);
}

TEST_F(CastTest, AHammerBreaksAFrozenAngelsIceForFiftyAndTheNextHitLoses) {
    engine::Ref<Zombie> angel = standing(ZombieKind::angel);
    angel->freeze();
    // Freezing pays too, so the score is read after it and the difference is the thaw's 50 alone.
    const int before = attempt->totalZombieScore();
    angel->thaw();  // as a hammer saw does to what it passes through
    ASSERT_TRUE(angel);
    EXPECT_EQ(angel->tags.type, Type::unFreezed);
    EXPECT_EQ(attempt->totalZombieScore() - before, 50);
    EXPECT_FALSE(attempt->killAngel);
    strike(Hitter::saw);
    EXPECT_TRUE(attempt->killAngel);
}

TEST_F(CastTest, ABlastThatReachesAnAngelLosesTheAttemptAndTakesTheAngel) {
    engine::Ref<Zombie> angel = standing(ZombieKind::angel);
    standing(ZombieKind::normal, {60, 0});
    strike(Hitter::tnt);
    EXPECT_TRUE(!angel);
    EXPECT_TRUE(attempt->killAngel);
    EXPECT_EQ(kills.size(), 1u);  // the normal one; the angel is no enemy
    runFor(2000ms);
    EXPECT_EQ(lost, 1);
}

TEST_F(CastTest, AShieldBreaksAtTheFirstHitAndTheSecondKills) {
    engine::Ref<Zombie> z = standing(ZombieKind::shield);
    auto& shield = static_cast<ShieldZombie&>(*z);
    strike(Hitter::saw);
    ASSERT_TRUE(z && shield.brokenShield());
    EXPECT_TRUE(shield.brokenShield()->isVisible());
    EXPECT_FALSE(z->face().isVisible());
    EXPECT_EQ(soundsNamed("sounds/BreakShield.mp3"), 1);
    strike(Hitter::saw);
    EXPECT_TRUE(!z);
    EXPECT_EQ(attempt->totalZombieScore(), 35 + 50);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(goal(&GoalData::shieldZombieCount), 1);
}

TEST_F(CastTest, AFrozenBrokenShieldTurnsSawsAwayUntilAHammerThawsIt) {
    engine::Ref<Zombie> z = standing(ZombieKind::shield);
    auto& shield = static_cast<ShieldZombie&>(*z);
    strike(Hitter::saw);
    ASSERT_TRUE(shield.brokenShield()->canFreeze());
    // The ice sits on the broken shield and not on the zombie, so it is this piece that is frozen
    // and later thawed. The saw in between pays nothing and does not kill.
    shield.brokenShield()->freeze();
    strike(Hitter::saw);
    ASSERT_TRUE(z);
    EXPECT_TRUE(kills.empty());
    shield.brokenShield()->thaw();
    strike(Hitter::saw);
    EXPECT_TRUE(!z);
    EXPECT_EQ(attempt->totalZombieScore(), 35 + 50 + 50 + 50);  // break, freeze, thaw, kill
}

TEST_F(CastTest, ANinjasKnivesKillWhatTheyCrossAndLoseTheAttemptOnAnAngel) {
    engine::Ref<Zombie> ninja = standing(ZombieKind::weaponed);
    // The three targets stand on diagonals from the ninja, where its knives fly. The second ninja
    // pays 175 by knife where the first pays 150 by saw, and the angel adds neither points nor a
    // kill.
    engine::Ref<Zombie> downRight = standing(ZombieKind::normal, {40, 40});
    engine::Ref<Zombie> upLeft = standing(ZombieKind::weaponed, {-50, -50});
    engine::Ref<Zombie> downLeft = standing(ZombieKind::angel, {-45, 45});
    fire({-60, 0}, {600, 0});
    runFor(1000ms);
    EXPECT_TRUE(!ninja && !downRight && !upLeft && !downLeft);
    // 150 for the ninja, 50 for the normal one by a knife, 175 for the second ninja by a knife.
    EXPECT_EQ(attempt->totalZombieScore(), 150 + 50 + 175);
    EXPECT_EQ(kills.size(), 3u);
    EXPECT_TRUE(attempt->killAngel);
}

TEST_F(CastTest, ADelayedKillDiesOnceWhateverHitsItMeanwhile) {
    engine::Ref<Zombie> ninja = standing(ZombieKind::weaponed);
    engine::Ref<Zombie> exploding = standing(ZombieKind::exploding, {200, 0});
    fire({-40, 0}, {600, 0});
    fire({40, 0}, {-600, 0}, SawKind::bigSaw);
    fire({160, 0}, {600, 0});
    runFor(200ms);
    // The blast comes while the exploding zombie is already hit and waiting to die. Further hits
    // in that time must not pay again: 150 for the ninja, 50 for the exploding zombie, and two
    // kills in all.
    setOffBlast(*attempt, *world, BlastSource::tnt, {200, 30});
    runFor(1000ms);
    EXPECT_TRUE(!ninja && !exploding);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(attempt->totalZombieScore(), 150 + 50);
}

TEST_F(CastTest, ABlastSetsOffAnExplodingZombieWhoseBlastKillsFurtherOn) {
    // The TNT's blast reaches only the exploding zombie; its own blast reaches the rest.
    engine::Ref<Zombie> exploding = standing(ZombieKind::exploding);
    engine::Ref<Zombie> second = standing(ZombieKind::exploding, {80, 0});
    engine::Ref<Zombie> normal = standing(ZombieKind::normal, {-70, 0});
    // The distances set the order: the blast is about 102 from `second`, 141 from `exploding` and
    // 197 from `normal`. So `second` goes off first, sets off `exploding` 80 away, and that one
    // catches `normal` 70 away.
    setOffBlast(*attempt, *world, BlastSource::tnt, {100, -100});
    runFor(2000ms);
    EXPECT_TRUE(!exploding && !second && !normal);
    EXPECT_EQ(kills.size(), 3u);
    EXPECT_EQ(attempt->totalZombieScore(), 50 + 50 + 50);  // two explosions, one catch
    EXPECT_EQ(goal(&GoalData::explosionZombieCount), 1);
    EXPECT_EQ(soundsNamed("sounds/ExplodingZombie.mp3"), 2);
}

TEST_F(CastTest, ASpikeOnOneExplodingZombieBlowsUpEveryOneAtOnce) {
    auto& path = world->add<TestPath>(*attempt);
    path.setPosition({0, 200});
    for (float x : {0.f, 200.f, -200.f}) standing(ZombieKind::exploding, {x, -100});
    // This one rides on the path, so its place is relative to the path, its blast has to be looked
    // for among the path's children, and its kill pays 165 where a standing one pays 150.
    standing(ZombieKind::exploding, {}, &path);
    fire({-60, -100}, {600, 0}, SawKind::spike);
    runFor(100ms);
    EXPECT_EQ(kills.size(), 4u);
    EXPECT_EQ(attempt->totalZombieScore(), 150 * 3 + 165);
    EXPECT_EQ(
        countOf<Blast>() +
            [&] {
                int n = 0;
                for (int i = 0; i < path.numChildren(); ++i)
                    n += dynamic_cast<Blast*>(&path.child(i)) != nullptr;
                return n;
            }(),
        4);
    runFor(400ms);
    EXPECT_EQ(soundsNamed("sounds/ExplodingZombie.mp3"), 3);  // twice for the first, once for the rider
}

TEST_F(CastTest, AFortuneKillAddsOneShotAndItsBonusSawsWhateverTheirCount) {
    // The new attempt starts with five shots. Two are fired, which leaves 3, and the kill adds one
    // for 4; the total becomes 6 and the tray 5 + 3 = 8.
    attempt = std::make_unique<Attempt>(
        game(), AttemptSetup{.world = *world, .tray = std::vector(5, SawKind::normal), .enemies = 3});
    std::vector<FortuneKilled> paid;
    attempt->events().listen([&](const FortuneKilled& e) { paid.push_back(e); }, attempt->lifetime());
    attempt->saws.fireLevelSaw();
    attempt->saws.fireLevelSaw();
    ZombieRecord record;
    record.kind = ZombieKind::fortune;
    record.bonusType = SawKind::hammer;
    record.bonusCount = 3;
    place(makeZombie(runtime().display(), *attempt, record));
    strike(Hitter::saw);
    EXPECT_EQ(attempt->totalZombieScore(), 400);
    EXPECT_EQ(attempt->saws.attempts(), 4);
    EXPECT_EQ(attempt->saws.totalSaw(), 6);
    ASSERT_EQ(attempt->saws.tray().size(), 8u);
    EXPECT_EQ(attempt->saws.tray().back(), SawKind::hammer);
    // This goal moves by the bonus count and not by the kill: one zombie with a bonus of 3 adds 3.
    EXPECT_EQ(goal(&GoalData::fortuneZombieCount), 3);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].count, 3);
}

TEST_F(CastTest, AFrozenFortuneZombiePlaysItsPrizeSoundAndNothingElse) {
    engine::Ref<Zombie> z = standing(ZombieKind::fortune);
    z->freeze();
    const int before = attempt->totalZombieScore();
    strike(Hitter::saw);
    EXPECT_TRUE(z);
    EXPECT_EQ(attempt->totalZombieScore(), before);
    EXPECT_GE(soundsNamed("sounds/FortunePrize.mp3"), 1);
}

TEST_F(CastTest, TheInfectionReachesAFaceAboveAtTheFirstDropAndSkipsAPausedOne) {
    standing(ZombieKind::infected);
    engine::Ref<Zombie> above = standing(ZombieKind::normal, {0, -45});
    // The first probe falls about six seconds after the start, so the infection has to come
    // between this check and the end of the next 100 ms.
    play(5950ms);
    EXPECT_FALSE(above->infected());
    play(100ms);
    EXPECT_TRUE(above->infected());
    EXPECT_FALSE(above->face().isVisible());
    EXPECT_EQ(attempt->totalZombieScore(), 25);

    engine::Ref<Zombie> other = standing(ZombieKind::normal, {45, 0});
    attempt->pauseFlag = true;
    runFor(5000ms);
    EXPECT_FALSE(other->infected());  // the cough came, the probe did not
}

// Each probe falls from the last one infected, until one meets nobody: the next falls from the
// infected zombie again.
TEST_F(CastTest, TheInfectionChainStartsAgainFromTheInfectedZombieAfterAProbeMeetsNobody) {
    standing(ZombieKind::infected);
    // `first` and `second` share x = 40, so a probe falling from one finds the other, while
    // `apart` is 70 to the side of them and only 30 from the infected zombie. At about six seconds
    // a probe, 12 s is enough for two infections.
    engine::Ref<Zombie> first = standing(ZombieKind::normal, {40, 20});
    engine::Ref<Zombie> second = standing(ZombieKind::normal, {40, 200});
    engine::Ref<Zombie> apart = standing(ZombieKind::normal, {-30, 150});
    play(12s);
    EXPECT_TRUE(first->infected());
    EXPECT_TRUE(second->infected());
    EXPECT_FALSE(apart->infected());
    play(12s);  // a probe from the second meets nobody; the one after falls from the start
    EXPECT_TRUE(apart->infected());
}

TEST_F(CastTest, AnInfectedZombiesSplatLeavesItsStainOnTheLevelButItsSpurtGoesWithIt) {
    for (const ZombieKind kind : {ZombieKind::infected, ZombieKind::normal}) {
        standing(kind);
        strike(Hitter::spike);
        int stains = 0, spurts = 0;
        for (int i = 0; i < world->numChildren(); ++i) {
            const engine::DisplayObject& o = world->child(i);
            if (const auto* image = dynamic_cast<const engine::Image*>(&o))
                stains += image->path().starts_with("sprites/bloodAnim/spred-");
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&o))
                spurts += sprite->sequence() == "bloodSplats";
        }
        EXPECT_EQ(stains, 1) << zombieKindRow(kind).type;
        EXPECT_EQ(spurts, kind == ZombieKind::infected ? 0 : 1) << zombieKindRow(kind).type;
        runFor(2000ms);  // the stain is gone; a spurt stays, hidden
        // Removing a child shifts the ones after it, so the walk goes backwards. The spurts must
        // be gone before the next kind is struck, because the counts above cover the whole world.
        for (int i = world->numChildren() - 1; i >= 0; --i)
            if (dynamic_cast<engine::Sprite*>(&world->child(i))) world->child(i).removeSelf();
    }
}

TEST_F(CastTest, AnInfectedRidersPicturesRideWithItAndAThawTakesThem) {
    auto& path = world->add<TestPath>(*attempt);
    engine::Ref<Zombie> rider = standing(ZombieKind::normal, {}, &path);
    infect(*rider);
    rider->freeze();
    const int children = rider->numChildren();
    rider->setPosition({120, 40});  // where the path takes it
    EXPECT_EQ(rider->numChildren(), children);
    // The pictures are children of the rider, so they follow it while their own positions stay at
    // zero. One placed on the world would stay behind when the path moves the rider.
    for (int i = 0; i < rider->numChildren(); ++i) EXPECT_EQ(rider->child(i).position(), (engine::Vec2{}));
    rider->thaw();
    EXPECT_FALSE(rider->infected());
    EXPECT_EQ(rider->numChildren(), 1);  // only its face is left
}

TEST_F(CastTest, ABlastTakesAFrozenInfectedZombieWholeAndItSpreadsNoMore) {
    engine::Ref<Zombie> infected = standing(ZombieKind::infected);
    infected->freeze();
    strike(Hitter::tnt);
    EXPECT_TRUE(!infected);
    EXPECT_EQ(countOf<Zombie>(), 0);
    engine::Ref<Zombie> later = standing(ZombieKind::normal, {0, 40});
    // Time for two probes at about six seconds each, with the new zombie right below the old
    // place, so an infection that outlived its zombie would reach it.
    runFor(12000ms);
    EXPECT_FALSE(later->infected());
}

TEST_F(CastTest, AGhostShowsForSixSecondsAndASawPassesItWhileItIsGone) {
    engine::Ref<Zombie> ghost = standing(ZombieKind::ghost);
    play(7500ms);
    EXPECT_TRUE(static_cast<GhostZombie&>(*ghost).showing());
    play(100ms);
    EXPECT_FALSE(static_cast<GhostZombie&>(*ghost).showing());  // gone 7.53 s after it was placed
    // The saw is level with the ghost's spot and crosses it while the ghost is gone, so it must
    // bring neither a kill nor points.
    fire({-60, 0}, {600, 0});
    play(1000ms);
    EXPECT_TRUE(ghost && !ghost->isRemoved);
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    play(2000ms);  // back at its own spot, the only one its rectangle has
    EXPECT_TRUE(static_cast<GhostZombie&>(*ghost).showing());
}

TEST_F(CastTest, AKnifeSticksInAGhostAndKillsItOnlyWhileItShows) {
    for (const bool shows : {true, false}) {
        engine::Ref<Zombie> ghost = standing(ZombieKind::ghost);
        if (!shows) play(7600ms);  // gone 7.53 s after it was placed
        const int before = attempt->totalZombieScore();
        fourSquare(*attempt, *world, {-45, -45});  // the down-right knife flies through the ghost
        play(300ms);
        int stuck = 0;
        for (int i = 0; i < world->numChildren(); ++i)
            if (auto* knife = dynamic_cast<Knife*>(&world->child(i)))
                stuck += engine::PhysicsWorld::bodyOf(*knife)->type() == engine::BodyType::Static;
        EXPECT_EQ(stuck, 1) << shows;
        EXPECT_EQ(attempt->totalZombieScore() - before, shows ? 225 : 0);
        // A dead ghost shows either as an empty reference or as an object that is still there with
        // isRemoved set, so both count.
        EXPECT_EQ(!ghost || ghost->isRemoved, shows);
        // The next pass counts stuck knives in the whole world again, so this pass must leave none
        // behind, and a ghost that survived is removed by hand.
        play(1000ms);
        if (ghost) ghost->removeSelf();
        tick();
    }
}

TEST_F(CastTest, ASpikeOnAShowingGhostKillsEveryGhostShowingOrNot) {
    standing(ZombieKind::ghost);
    engine::Ref<Zombie> hidden = standing(ZombieKind::ghost, {200, 0});
    // Makes the face transparent at once instead of waiting 7.53 s for the ghost to go. The two
    // then pay 250 each, whether showing or not.
    hidden->face().setAlpha(0);
    strike(Hitter::spike);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(attempt->totalZombieScore(), 500);
    EXPECT_EQ(goal(&GoalData::ghostZombieCount), 2);
    EXPECT_EQ(soundsNamed("sounds/ZombieKill.mp3"), 2);
}

}  // namespace
}  // namespace gw::testing

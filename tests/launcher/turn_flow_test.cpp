// Firing and the turn after it, by real touches on the launcher: what each shot spends, when the
// launcher comes back, and how the attempt goes on once no saw is left.
#include "engine/display/image.h"
#include "launcher/arrow_context.h"
#include "launcher/shot_camera.h"
#include "support/arrow_fixture.h"
#include "zombies/angel.h"

namespace gw::testing {
namespace {

using engine::Vec2;

// Fires saws by touches on the launcher and checks what each shot leaves behind: stock counts, a
// new launcher or none, the HUD's button signals and the decision at the end of an attempt. A test
// calls begin() with the tray and often the level's place, shoots, then lets simulated time pass
// through tick(), runFor() or the runUntil helpers. Results come back in the fixture's records,
// such as decisions, buttonsActive and skips, and in the attempt's flags. Some tests write those
// flags by hand to resume play after a decision.
class TurnFlowTest : public ArrowFixture {
protected:
    // Fires and waits until that saw is gone and the turn after it has run its course.
    void fireAway(Vec2 pull = {-90, 0}) {
        shoot(pull);
        // At 60 ticks a second this gives up after 15 seconds, so a stuck saw fails the assertion
        // instead of hanging the run. The loop ends as soon as the saw is gone; callers wait for
        // what follows with runUntilDecided() or runUntilArmed().
        for (int i = 0; i < 900 && flyingSaw(); ++i) tick();
        ASSERT_FALSE(flyingSaw()) << "the saw never left";
    }
    void unlockPowers(bool spike, bool bigSaw, bool skip) {
        // The stored fields read opposite to their names: true means unlocked. So
        // unlockPowers(true, true, false) leaves the Skip locked and the other two open.
        auto& unlocks = game().saves.gameData.edit();
        unlocks.SpikeBallLocked = spike;
        unlocks.BigSawLocked = bigSaw;
        unlocks.SkipLocked = skip;
    }
};

TEST_F(TurnFlowTest, AnEasyPlayerOutOfSawsLosesAtOnceOnceAllRests) {
    begin({SawKind::normal}, {.level = 3, .highestUnlockedLevel = 4});
    fireAway();
    // Taken before any further tick, so the delay measured below starts when the saw disappears.
    const auto goneAt = runtime().scheduler().now();
    EXPECT_TRUE(attempt->arrowActive);
    EXPECT_FALSE(arrow->hasLauncher());
    runUntilDecided();
    ASSERT_EQ(decisions, std::vector{OutOfShots::lose});
    const auto after =
        std::chrono::duration_cast<std::chrono::milliseconds>(runtime().scheduler().now() - goneAt);
    // The 40 ms of tolerance is a little over two ticks, room for timers that fire on the first
    // tick after they are due.
    EXPECT_NEAR(after.count(), 2500, 40);  // a tick at 1500, the checker's rest at 2000, the decision
    EXPECT_TRUE(attempt->gameOverFlag);
    // This early loss leaves the count of ends alone, while each decision in the next test adds
    // one to it.
    EXPECT_EQ(game().app.retrylevelCnt, 0);
    runFor(5000ms);
    EXPECT_EQ(decisions.size(), 1u);  // decided once
}

TEST_F(TurnFlowTest, TheDecisionOffersTheGiftPowersOrSaws) {
    struct Case {
        const char* name;
        int decisionsBefore;
        std::string lastGift;
        int spike, skip;
        OutOfShots expected;
    };
    const std::string today = game().app.todayDate;
    // The gift is considered first, then powers, then saws. With 4 ends before, this one is the
    // fifth and brings the gift, unless today's was already given; then the one spike in stock
    // leads to usePowers. With neither spike nor Skip, only buying saws is left.
    for (const Case& c : {Case{"fifth end, no gift today", 4, "2000-01-01", 1, 0, OutOfShots::freeGift},
                          Case{"fifth end, gift given today", 4, today, 1, 0, OutOfShots::usePowers},
                          Case{"a power in stock", 0, "", 0, 1, OutOfShots::usePowers},
                          Case{"nothing in stock", 0, "", 0, 0, OutOfShots::buySaws}}) {
        // One fixture serves all cases, so the previous case's decision has to go before the next
        // is compared.
        decisions.clear();
        game().app.retrylevelCnt = c.decisionsBefore;
        game().saves.gameData.edit().niceExtraPowerDate = c.lastGift;
        unlockPowers(true, true, true);
        begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
        // The power counts belong to the attempt and are therefore written after begin(), whereas
        // the unlocks, gift date and counter belong to the game.
        attempt->powers.spike = c.spike;
        attempt->powers.skip = c.skip;
        fireAway();
        runUntilDecided();
        EXPECT_EQ(decisions, std::vector{c.expected}) << c.name;
        EXPECT_EQ(game().app.retrylevelCnt, c.decisionsBefore + 1) << c.name;
    }
}

TEST_F(TurnFlowTest, TheLastSawKeepsTheButtonsAndALauncherComesBackBetweenShots) {
    begin({SawKind::fire, SawKind::normal});
    fireAway();
    // A shot that leaves another saw in the tray sends no button signal; only the last one sends
    // false.
    EXPECT_TRUE(buttonsActive.empty());
    ASSERT_TRUE(runUntilArmed());
    EXPECT_EQ(arrow->current()->sawType(), SawKind::normal);
    EXPECT_FALSE(attempt->arrowActive);
    fireAway();
    EXPECT_EQ(buttonsActive, std::vector{false});
}

TEST_F(TurnFlowTest, TheFiredSawFliesInFrontOfTheLauncherBuiltAfterIt) {
    begin({SawKind::normal, SawKind::normal});
    shoot({-90, 0});
    const Saw* saw = flyingSaw();
    ASSERT_NE(saw, nullptr);
    ASSERT_TRUE(arrow->hasLauncher());
    // A child with a higher index is drawn in front, so comparing the two indices compares their
    // depth.
    int sawAt = -1, launcherAt = -1;
    for (int i = 0; i < world->numChildren(); ++i) {
        if (&world->child(i) == saw) sawAt = i;
        if (&world->child(i) == arrow->current()) launcherAt = i;
    }
    EXPECT_GT(sawAt, launcherAt);
    // Guards the comparison above: a launcher missing from the world would leave launcherAt at -1,
    // and any saw index would pass.
    EXPECT_GE(launcherAt, 0);
}

TEST_F(TurnFlowTest, ASawThatHitsAnAngelIsNoLongerFollowedNorTakenOutOfPlay) {
    begin({SawKind::normal, SawKind::normal});
    shoot({-90, 0});
    Saw* saw = flyingSaw();
    ASSERT_NE(saw, nullptr);
    // The Ref empties when the saw is destroyed, so it can be asked later whether the saw still
    // exists; the plain pointer could not.
    engine::Ref<Saw> flying(*saw);
    const auto velocity = engine::PhysicsWorld::bodyOf(*saw)->linearVelocity();
    // Puts the angel where the saw will be in about a tenth of a second at its present velocity,
    // well within the 30 ticks allowed for the hit.
    place(std::make_unique<Angel>(runtime().display(), *attempt, saw->position() + velocity * 0.1f));
    for (int i = 0; i < 30 && !attempt->killAngel; ++i) tick();
    ASSERT_TRUE(attempt->killAngel);
    const float cameraAt = world->x();
    runFor(1500ms);
    EXPECT_EQ(world->x(), cameraAt);  // the camera no longer follows it
    ASSERT_TRUE(flying);
    EXPECT_GT(flying->x(), 480) << "it has left the play area and nobody took it out";
    // Still both of the tray's saws: the one that flew off was never retired, so it was not
    // counted down.
    EXPECT_EQ(attempt->saws.sawRemove(), 2);
}

TEST_F(TurnFlowTest, TheLastUnitOfAStockFallsBackToTheTray) {
    // Exactly one unit, so that this shot empties the stock.
    game().saves.kpData.edit().fireCount = 1;
    begin({SawKind::hammer, SawKind::normal});
    arrow->rebuild(attempt->saws.selectStock(SawKind::fire, 1));
    EXPECT_EQ(arrow->current()->sawType(), SawKind::fire);
    fireAway();
    EXPECT_EQ(game().saves.kpData->fireCount, 0);
    EXPECT_EQ(attempt->saws.attempts(), 2);  // the tray's saws are all still there
    // With the stock at zero the selection is dropped, and the next launcher takes the front of
    // the tray, the hammer.
    EXPECT_FALSE(attempt->saws.selected());
    ASSERT_TRUE(runUntilArmed());
    EXPECT_EQ(arrow->current()->sawType(), SawKind::hammer);
}

TEST_F(TurnFlowTest, ARescuedPlayersLastPowerSawChoosesTheSkipAtOnceAndStartsItAMomentLater) {
    unlockPowers(true, true, true);
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    // Uses up the tray without a flight, which makes the spike below the last shot the player has.
    attempt->saws.fireLevelSaw();
    attempt->saws.retire();  // the tray's one saw has come and gone
    attempt->rescueScreen = true;
    attempt->powers.spike = 1;
    attempt->powers.skip = 1;
    arrow->rebuild(attempt->saws.selectStock(SawKind::spike, 1));
    shoot({-90, 0});
    // Choosing and starting are separate steps: the Skip is already selected when the shot
    // returns, but its start hook runs within the next 120 ms.
    EXPECT_EQ(attempt->saws.selected(), SawKind::skip);
    EXPECT_EQ(skips, 0);
    EXPECT_NE(flyingSaw(), nullptr);  // in the world before the sweep lists what it takes
    runFor(120ms);
    EXPECT_EQ(skips, 1);
    // Another second shows that the start is not repeated.
    runFor(1000ms);
    EXPECT_EQ(skips, 1);
}

TEST_F(TurnFlowTest, WithNoShotLeftTheTrayGivesNoLauncherAndNothingGoesBelowZero) {
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    game().saves.kpData.edit().normalCount = 1;
    game().saves.gameData.edit().normalLocked = true;
    // A launcher from the stock stands first, so the test shows an empty tray taking one away, not
    // merely failing to build one.
    arrow->rebuild(attempt->saws.selectStock(SawKind::normal, 1));
    attempt->saws.fireLevelSaw();  // the tray is empty
    arrow->rebuild(attempt->saws.selectTray());
    EXPECT_FALSE(arrow->hasLauncher());
    EXPECT_FALSE(arrow->grip());
    // The count stops at zero, although the tray was selected again after its last saw was spent.
    EXPECT_EQ(attempt->saws.attempts(), 0);
}

TEST_F(TurnFlowTest, AfterUsePowersALockedPowerInStockNoLongerHoldsTheDecision) {
    unlockPowers(true, true, false);
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    fireAway();
    runUntilDecided();
    ASSERT_EQ(decisions, std::vector{OutOfShots::buySaws});
    // The use-your-powers rescue: a spike to fire, and a Skip in stock that is still locked.
    decisions.clear();
    attempt->powers.spike = 1;
    attempt->powers.skip = 2;
    // Puts the attempt back into play by hand, as no rescue popup runs here. The flags left by the
    // first decision are lowered so that a second one can follow.
    attempt->shouldCall = true;
    attempt->callrescueScreen = false;
    attempt->gameOverFlag = false;
    arrow->rebuild(attempt->saws.selectStock(SawKind::spike, 1));
    attempt->arrowActive = false;
    ASSERT_TRUE(arrow->grip());
    fireAway();
    runUntilDecided();
    // The two Skips do not count because they are locked. Once the spike is gone nothing usable is
    // left, so shouldCall falls and saws are offered again.
    EXPECT_FALSE(attempt->shouldCall);
    EXPECT_EQ(decisions, std::vector{OutOfShots::buySaws});
}

TEST_F(TurnFlowTest, AfterUsePowersTheHudStaysOpenWhileAnotherPowerIsLeft) {
    unlockPowers(true, true, true);
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    attempt->powers.spike = 1;
    attempt->powers.bigSaw = 1;
    fireAway();
    runUntilDecided();
    ASSERT_EQ(decisions, std::vector{OutOfShots::usePowers});
    decisions.clear();
    attempt->shouldCall = true;
    attempt->callrescueScreen = false;
    attempt->gameOverFlag = false;
    // Cleared here so that the check further down can tell whether this shot raises it again.
    attempt->retryAnimStarted = false;
    arrow->rebuild(attempt->saws.selectStock(SawKind::spike, 1));
    attempt->arrowActive = false;
    shoot({-90, 0});
    runFor(100ms);
    ASSERT_TRUE(flyingSaw());
    retireSaw(*flyingSaw());  // as a booster or a bouncer takes it out of play
    // Longer than the 2500 ms an easy player's loss takes after the last saw, so the lack of a
    // decision is not just a matter of waiting.
    runFor(4000ms);
    // The big saw can still be chosen and fired: nothing locks the HUD, nothing decides.
    EXPECT_TRUE(attempt->shouldCall);
    EXPECT_FALSE(attempt->retryAnimStarted);
    EXPECT_TRUE(decisions.empty());
    arrow->rebuild(attempt->saws.selectStock(SawKind::bigSaw, 1));
    EXPECT_TRUE(arrow->hasLauncher());
}

TEST_F(TurnFlowTest, NoDecisionDuringASweep) {
    unlockPowers(true, true, true);
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    shoot({-90, 0});
    attempt->powers.skip = 1;
    // The Skip is selected while the last saw still flies, so the turn that ends with that saw
    // already finds a sweep chosen.
    attempt->saws.selectStock(SawKind::skip, 1);
    for (int i = 0; i < 900 && flyingSaw(); ++i) tick();
    runFor(6000ms);
    EXPECT_TRUE(decisions.empty());
}

TEST_F(TurnFlowTest, NothingOfTheComponentOutlivesItsAttempt) {
    begin({SawKind::normal}, {.level = 3, .highestUnlockedLevel = 4});
    shoot({-90, 0});
    runFor(200ms);
    // One saw on level 3 is the setup that loses by itself in the first test, so an empty list
    // means the timers stopped with the attempt.
    attempt->end();  // left mid-flight
    runFor(6000ms);
    EXPECT_TRUE(decisions.empty());
    // A component gone before its attempt leaves nothing running either.
    begin({SawKind::normal}, {.level = 3, .highestUnlockedLevel = 4});
    shoot({-90, 0});
    runFor(200ms);
    // Here the attempt lives on and only the component is destroyed. Its timers and listeners must
    // end with it, or they would run on a dead object.
    arrow.reset();
    runFor(6000ms);
    EXPECT_TRUE(decisions.empty());
}

TEST_F(TurnFlowTest, ATapDropsATapDownSawOnce) {
    begin({SawKind::tapDown, SawKind::normal});
    shoot({-90, 20});
    runFor(100ms);
    Saw* saw = flyingSaw();
    ASSERT_TRUE(saw);
    auto* body = engine::PhysicsWorld::bodyOf(*saw);
    touch(engine::TouchPhase::Began, {300, 200});
    touch(engine::TouchPhase::Ended, {300, 200});
    // The tap takes away the sideways speed, so the saw falls straight down.
    EXPECT_NEAR(body->linearVelocity().x, 0, 1e-3);
    // Counts the images that a drop leaves in the world, recognised by their path.
    auto marks = [this] {
        int n = 0;
        for (int i = 0; i < world->numChildren(); ++i)
            if (auto* image = dynamic_cast<engine::Image*>(&world->child(i));
                image && image->path() == "image/power/Whits-Saw.png")
                ++n;
        return n;
    };
    EXPECT_EQ(marks(), 1);
    // Sideways speed is given back by hand: a second drop would bring it to zero again and add a
    // second mark, so both checks would notice it.
    body->setLinearVelocity({100, 0});
    touch(engine::TouchPhase::Began, {300, 200});
    touch(engine::TouchPhase::Ended, {300, 200});
    EXPECT_NEAR(body->linearVelocity().x, 100, 1e-3);
    EXPECT_EQ(marks(), 1);
}

TEST_F(TurnFlowTest, OnLevelTwentyFiveTheFirstShotFreezesToShowTheTapThatDropsIt) {
    begin({SawKind::tapDown, SawKind::tapDown, SawKind::normal}, {.level = 25, .highestUnlockedLevel = 25});
    int resumed = 0;
    attempt->events().listen([&resumed](const Resumed&) { ++resumed; }, attempt->lifetime());
    shoot({-90, 20});
    // Together with the 100 ms below this places the freeze between 700 and 800 ms after the shot.
    runFor(700ms);
    EXPECT_FALSE(attempt->pauseFlag);
    runFor(100ms);
    ASSERT_TRUE(attempt->pauseFlag);
    Saw* saw = flyingSaw();
    ASSERT_TRUE(saw);
    const Vec2 frozenAt = saw->position();
    runFor(500ms);
    EXPECT_EQ(saw->position(), frozenAt);  // physics waits for the tap
    // The fingers drawn at the saw take turns from 1500 ms after they appear: a tap 300 ms in.
    auto shows = [this](std::string_view picture) {
        for (int i = 0; i < world->numChildren(); ++i) {
            const auto* group = dynamic_cast<const engine::Group*>(&world->child(i));
            // The null check is part of the loop condition, so children of the world that are not
            // groups are passed over.
            for (int k = 0; group && k < group->numChildren(); ++k) {
                const auto* image = dynamic_cast<const engine::Image*>(&group->child(k));
                if (image && image->path() == picture) return image->isVisible();
            }
        }
        // A missing picture is reported as a failure of its own; otherwise the false returned here
        // would satisfy the checks that expect a hidden finger.
        ADD_FAILURE() << picture << " is not drawn";
        return false;
    };
    EXPECT_TRUE(shows("image/instructions/finger1.png") && shows("image/instructions/finger2.png"));
    runFor(1300ms);  // 1850 ms after they appeared
    EXPECT_FALSE(shows("image/instructions/finger1.png"));
    EXPECT_TRUE(shows("image/instructions/finger2.png"));
    // About 2650 ms after they appeared the turns have changed over: the first finger is back and
    // the second is hidden.
    runFor(800ms);
    EXPECT_TRUE(shows("image/instructions/finger1.png"));
    EXPECT_FALSE(shows("image/instructions/finger2.png"));
    // The tap that closes the hint also drops the saw.
    touch(engine::TouchPhase::Began, {300, 200});
    touch(engine::TouchPhase::Ended, {300, 200});
    EXPECT_FALSE(attempt->pauseFlag);
    EXPECT_EQ(resumed, 1);
    EXPECT_NEAR(engine::PhysicsWorld::bodyOf(*saw)->linearVelocity().x, 0, 1e-3);
    // Later shots of the attempt show no hint.
    for (int i = 0; i < 900 && flyingSaw(); ++i) tick();
    ASSERT_TRUE(runUntilArmed());
    shoot({-90, 20});
    // Past the 800 ms by which the first shot had frozen.
    runFor(1000ms);
    EXPECT_FALSE(attempt->pauseFlag);
}

TEST_F(TurnFlowTest, AFortuneBonusAfterTheLastShotBringsTheLauncherBack) {
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    shoot({-90, 0});
    EXPECT_FALSE(arrow->hasLauncher());
    EXPECT_EQ(buttonsActive, std::vector{false});
    attempt->saws.addFortune(SawKind::fire, 2);  // a fortune zombie died under the saw
    // The saw is still flying, so the launcher returns within 100 ms and does not wait for the
    // turn timer.
    runFor(100ms);
    ASSERT_TRUE(arrow->hasLauncher());
    EXPECT_EQ(buttonsActive, (std::vector{false, true}));
    // One attempt is added although the second argument is 2; the next test passes 1 and also gets
    // one.
    EXPECT_EQ(attempt->saws.attempts(), 1);
    for (int i = 0; i < 900 && flyingSaw(); ++i) tick();
    ASSERT_TRUE(runUntilArmed());
    EXPECT_EQ(arrow->current()->sawType(), SawKind::fire);
    runFor(5000ms);
    EXPECT_TRUE(decisions.empty());
}

TEST_F(TurnFlowTest, AFortuneBonusWithNoSawInFlightBringsTheLauncherBackOnTheTurnTimer) {
    begin({SawKind::normal}, {.level = 9, .highestUnlockedLevel = 12});
    shoot({-90, 0});
    for (int i = 0; i < 900 && flyingSaw(); ++i) tick();
    ASSERT_FALSE(flyingSaw());
    ASSERT_FALSE(arrow->hasLauncher());
    // No flying saw can bring the launcher back now. Only the timer notices the bonus, and its
    // 1500 ms tick comes before the 2500 ms at which a decision would fall.
    attempt->saws.addFortune(SawKind::hammer, 1);  // a blast killed a fortune zombie after the last saw
    runFor(1600ms);                                // the turn timer's next tick
    ASSERT_TRUE(arrow->hasLauncher());
    EXPECT_EQ(attempt->saws.attempts(), 1);
}

TEST_F(TurnFlowTest, TheShotCameraFollowsOnlyAcrossTheBackgroundsSlack) {
    begin({SawKind::normal});
    // A context of its own with no hooks and no place, since the test only moves the camera.
    ArrowContext context(ArrowSetup{.game = game(),
                                    .economy = run->app.economy(),
                                    .attempt = *attempt,
                                    .camera = *camera,
                                    .level = level,
                                    .place = {},
                                    .hooks = {}});
    ShotCamera shots(context);
    // The world stays within 24 points of 240. A saw at -108 puts it at 240, one at -200 stops at
    // 264, and those at 0 and 150 both stop at 216, where the slack is used up.
    for (auto [sawX, worldX] : {std::pair{-200.f, 264.f}, std::pair{-108.f, 240.f}, std::pair{0.f, 216.f},
                                std::pair{150.f, 216.f}}) {
        shots.centreOn(sawX);
        EXPECT_NEAR(world->x(), worldX, 1e-3) << sawX;
    }
}

}  // namespace
}  // namespace gw::testing

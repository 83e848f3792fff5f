// The menus through the real game: from the tunnel map by taps to a level and back, the back key
// on every screen, the locked tunnels and their unlock popup, and the boost screen's powers with
// their charges and refunds.
#include "core/constants.h"
#include "core/game.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/database.h"
#include "menus/goals_overlay.h"
#include "menus/reset_popup.h"
#include "support/game_fixture.h"

namespace gw::testing {
namespace {

// Drives the launched game by taps, swipes and the back key, then checks which scene, popup or
// overlay is up and what the wallet and saves hold. A test begins with start(), sets progress
// straight in the saves or database, and moves on by taps or jumps with goTo(). Progress is
// written before goTo(), because the screen is opened from it, and providePrices() comes before
// start(), so that the table exists when the game launches. The waits between steps let fades and
// scene changes finish before the next touch.
class MenusJourney : public GameFixture {
protected:
    // A price table of a few rows, where the shipped one would be.
    void providePrices() {
        auto db = std::move(*engine::Database::open(ownResources / "newData.db"));
        // In the unit column 1 is coins and 2 is gems: on level 15 power 3, the big saw, costs 500
        // coins and power 4, the Skip, costs 5 gems.
        ASSERT_TRUE(
            db.exec("CREATE TABLE levelPowers (leveId INTEGER, powerId INTEGER, qty INTEGER, price INTEGER,"
                    " unit INTEGER, inPrice INTEGER, inUnit INTEGER);"
                    "INSERT INTO levelPowers VALUES (8, 2, 2, 150, 1, 200, 1), (8, 3, 2, 500, 1, 600, 1),"
                    " (15, 3, 2, 500, 1, 600, 1), (15, 4, 1, 5, 2, 8, 2), (120, 4, 1, 5, 2, 8, 2)"));
    }
    void start() {
        launch();
        // Until the consent is answered the back key opens nothing, so journeys start with it
        // declined.
        game().consent.decline(game());
        runFor(100ms);
    }
    void tap(engine::Vec2 at) {
        // Each phase gets a tick of its own, so the game sees the finger go down and lift in
        // separate frames.
        runtime().touch(engine::TouchPhase::Began, 0, at);
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, at);
        tick();
    }
    void swipe(float fromX, float toX) {
        runtime().touch(engine::TouchPhase::Began, 0, {fromX, 160});
        tick();
        runtime().touch(engine::TouchPhase::Moved, 0, {toX, 160});
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, {toX, 160});
        tick();
        // Leaves time for the page to finish sliding; a tap made sooner could meet a page still
        // moving.
        runFor(600ms);
    }
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        tick();
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    std::string scene() { return runtime().scenes().sceneName(engine::SceneSlot::Current); }
    // Holds no value when no popup is open.
    std::optional<std::string> topPopup() { return game().popups.top(); }
    void goTo(std::string_view name, int level) {
        // Level and tunnel are set together and before the change of scene, so the new screen
        // opens on a matching pair.
        game().app.currLevel = level;
        game().app.currEpisode = tunnelOf(level);
        runtime().scenes().gotoScene(name);
        runUntilScene(name);
        runFor(200ms);
    }
};

TEST_F(MenusJourney, FromTheMapByTapsIntoALevelAndBack) {
    start();
    ASSERT_EQ(scene(), "menu");
    tap({240, 256});  // tunnel 1's Play
    runUntilScene("selectLevel");
    EXPECT_EQ(game().app.currEpisode, 1);
    runFor(500ms);
    tap({155, 123});  // level 2 is locked
    EXPECT_EQ(topPopup(), "showAlert");
    back();
    runFor(100ms);
    EXPECT_EQ(topPopup(), std::nullopt);
    // With the 100 ms above this makes 1100 ms, the pause other tests here also leave before
    // touching the screen again.
    runFor(1000ms);
    tap({70, 123});
    runUntilScene("boost");
    EXPECT_EQ(game().app.currLevel, 1);
    tap({235, 265});  // Play: level 1 is free
    runUntilScene("loading");
    runUntilScene("level");
    back();  // the opening hint closes
    back();  // the pause screen, whose level selection leaves
    EXPECT_EQ(topPopup(), "pauseScreen");
    runFor(600ms);
    tap({150, 160});  // its level selection
    runUntilScene("selectLevel");
    back();
    runUntilScene("menu");
    // The way back keeps the tunnel the player came from.
    EXPECT_EQ(game().app.currEpisode, 1);
    back();
    EXPECT_EQ(topPopup(), "QuitGameAlert");
}

TEST_F(MenusJourney, TheBackKeyAsksNothingBeforeTheConsentIsAnswered) {
    launch();
    ASSERT_TRUE(game().consent.showing());
    back();
    // On the map the same key opens QuitGameAlert once the consent is answered; here it must
    // neither ask nor leave the game.
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_FALSE(runtime().exitRequested());
}

TEST_F(MenusJourney, SwipesTurnOnePageAndOnlyTheTunnelInViewAnswers) {
    start();
    // Even this short drag turns the page, and the tap below proves it by reaching tunnel 2.
    swipe(300, 279);  // 21 points
    tap({240, 190});  // tunnel 2, locked, level 30 not won
    ASSERT_EQ(topPopup(), "showAlert");
    back();
    runFor(1100ms);
    swipe(279, 300);
    // This point is the Play button of whichever tunnel is in view, so reaching the levels shows
    // that the map has turned back to tunnel 1.
    tap({240, 256});
    runUntilScene("selectLevel");
}

// Level selection's pages turn by swipes too, within the tunnel; a swipe that begins on a level
// does not choose it, and a tap still does.
TEST_F(MenusJourney, LevelSelectionPagesTurnBySwipesWithinTheTunnel) {
    start();
    goTo("selectLevel", 1);
    swipe(150, 50);  // begins on level 1
    EXPECT_EQ(scene(), "selectLevel");
    // A tunnel has 30 levels at 15 a page, so the second page is the last.
    swipe(300, 100);  // past the last page: nothing
    EXPECT_EQ(scene(), "selectLevel");
    tap({70, 123});  // level 16, locked
    EXPECT_EQ(topPopup(), "showAlert");
    back();
    runFor(1100ms);
    swipe(100, 300);
    swipe(100, 300);  // before the first page: nothing
    EXPECT_EQ(scene(), "selectLevel");
    // The same point that meant level 16 on the second page means level 1 on the first, which
    // proves that the extra swipe did not move the pages.
    tap({70, 123});
    runUntilScene("boost");
    EXPECT_EQ(game().app.currLevel, 1);
}

TEST_F(MenusJourney, ALockedTunnelOpensItsPopupOnceTheTunnelBeforeIsWonAndSellsTheLastTwoForGems) {
    start();
    // Each entry is the highest level reached in its tunnel, and 0 means the tunnel is still
    // locked.
    game().saves.levelData.edit().level = {30, 60, 90, 0};
    // The popup needs level 90 won; without the win a locked tunnel only shows an alert, as in the
    // swipe test.
    game().db.recordWin(90, std::chrono::seconds(30), 1000, 2);
    game().wallet.addGems(49);
    goTo("menu", 90);
    game().app.currEpisode = 1;
    for (int i = 0; i < 3; ++i) swipe(300, 200);
    tap({240, 190});
    ASSERT_EQ(topPopup(), "UnlockEpisodeScreen");
    EXPECT_EQ(game().app.currEpisode, 4);
    runFor(600ms);    // its fade-in
    tap({305, 215});  // Unlock Now, one gem short
    runFor(600ms);
    // With 49 gems against a price of 50 nothing is sold, and the shop opens instead.
    EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "shopScreen");
    runtime().scenes().hideOverlay();
    runFor(1100ms);
    game().wallet.addGems(1);
    tap({305, 215});
    EXPECT_EQ(game().wallet.gems(), 0);
    // Tunnel 4 now stands at its first level, 3 * 30 + 1 = 91.
    EXPECT_EQ(game().saves.levelData->tunnel(4), 91);
    EXPECT_EQ(topPopup(), "showAlert");  // "Congratulations!"
    back();
    runFor(1100ms);
    tap({240, 256});  // straight to its levels now
    runUntilScene("selectLevel");
}

TEST_F(MenusJourney, AnUnlockPopupClosedByTheBackKeyHoldsTheFreeCoinsButtonOnlyUntilTheMapStartsAfresh) {
    start();
    game().saves.levelData.edit().level = {30, 0, 0, 0};
    game().db.recordWin(30, std::chrono::seconds(20), 900, 1);
    goTo("menu", 30);
    swipe(300, 200);
    tap({240, 190});  // locked tunnel 2
    EXPECT_EQ(topPopup(), "UnlockEpisodeScreen");
    back();
    EXPECT_TRUE(run->app.menus().flagfreecoinBtn);
    goTo("menu", 30);  // an ordinary return keeps the hold
    EXPECT_TRUE(run->app.menus().flagfreecoinBtn);

    goTo("selectLevel", 30);
    // The map is kept while level selection is shown, so its hold on the button would last. Once
    // it is dropped, the next visit builds it anew and clears the flag.
    runtime().scenes().showOverlay("setting", {.isModal = true});  // drops the map
    runFor(100ms);
    runtime().scenes().hideOverlay();
    runFor(600ms);
    goTo("menu", 30);
    EXPECT_FALSE(run->app.menus().flagfreecoinBtn);
}

TEST_F(MenusJourney, AWinThatFinishedATunnelWithoutItsStarsOpensTheUnlockPopupByItself) {
    start();
    game().saves.levelData.edit().level = {30, 0, 0, 0};
    game().app.UnlockEpisode = true;
    game().app.selectLevelFlag = SelectLevelFlag::current;
    goTo("menu", 30);
    // Touches are held back until the popup opens by itself, so this tap must not bring up
    // anything first.
    tap({55, 25});  // the free-coins button: nothing on the map answers meanwhile
    EXPECT_EQ(topPopup(), std::nullopt);
    runFor(400ms);
    EXPECT_EQ(topPopup(), "UnlockEpisodeScreen");
    // The popup offers the tunnel after the finished one, so the current tunnel moves from 1 to 2.
    EXPECT_EQ(game().app.currEpisode, 2);

    // Once the stars have opened the next tunnel, the map goes on to its levels.
    game().popups.back();
    // Level 31 is the first of tunnel 2, so that tunnel counts as open, and the same flag now
    // leads to its levels instead of the popup.
    game().saves.levelData.edit().level = {30, 31, 0, 0};
    game().app.UnlockEpisode = true;
    goTo("menu", 30);
    runUntilScene("selectLevel", 5000ms);
    EXPECT_EQ(game().app.currEpisode, 2);
}

TEST_F(MenusJourney, ATutorialPowerIsFreeAndPlayWaitsForIt) {
    providePrices();
    start();
    game().saves.levelData.edit().level = {8, 0, 0, 0};
    goTo("boost", 8);
    // Opening the boost screen on level 8 unlocks the spike; true in this field means unlocked.
    EXPECT_EQ(game().saves.gameData->SpikeBallLocked, true);
    ASSERT_TRUE(game().powers.price(Power::spike));
    // The tutorial's quantity, not the 2 in the table's row for this level.
    EXPECT_EQ(game().powers.price(Power::spike)->qty, 3);
    tap({235, 265});  // Play is hidden until the free power is chosen
    runFor(100ms);
    EXPECT_EQ(scene(), "boost");
    tap({155, 160});
    EXPECT_TRUE(game().powers.chosen(Power::spike));
    // The wallet was empty from the start and the table asks 150 coins, so the power could be
    // chosen only because it is free.
    EXPECT_EQ(game().wallet.coins(), 0);
    tap({235, 265});
    runUntilScene("loading");
}

TEST_F(MenusJourney, TheTutorialBackdropLeavesHelpAndCloseWithinReach) {
    providePrices();
    start();
    game().saves.levelData.edit().level = {8, 0, 0, 0};
    goTo("boost", 8);
    // These touches are made before any power is chosen, while the tutorial still waits for it.
    tap({106, 103});  // help
    EXPECT_EQ(topPopup(), "showHelp");
    back();
    EXPECT_EQ(topPopup(), std::nullopt);
    tap({398, 68});  // Close
    runUntilScene("selectLevel");
}

TEST_F(MenusJourney, PowersArePaidForAndPaidBackOnCloseAndWhileAway) {
    providePrices();
    start();
    game().saves.levelData.edit().level = {15, 0, 0, 0};
    game().saves.gameData.edit().BigSawLocked = true;
    game().wallet.addCoins(600);
    goTo("boost", 15);
    tap({235, 160});
    // 600 - 500 = 100: the price is taken on choosing, not when the level starts.
    EXPECT_EQ(game().wallet.coins(), 100);
    runFor(1100ms);
    tap({235, 160});
    // A second tap on the tile gives up the power and returns the full price.
    EXPECT_EQ(game().wallet.coins(), 600);
    runFor(1100ms);
    tap({235, 160});
    runtime().suspend();
    // The refund is already in the save when the game goes to the background, so a game that is
    // never resumed does not lose the coins.
    EXPECT_EQ(game().saves.kpData->coins, 600);
    runtime().resume();
    tick();
    // The power is still chosen after the return, so its price is taken again.
    EXPECT_EQ(game().wallet.coins(), 100);
    tap({398, 68});  // Close
    runUntilScene("selectLevel");
    EXPECT_EQ(game().wallet.coins(), 600);
    EXPECT_EQ(game().app.selectLevelFlag, SelectLevelFlag::current);
}

TEST_F(MenusJourney, TheLastLevelsSkipTileTakesNoTouchThoughTheSameRowSellsItElsewhere) {
    providePrices();
    start();
    game().saves.levelData.edit().level = {30, 60, 90, 120};
    game().saves.gameData.edit().SkipLocked = true;
    game().wallet.addGems(10);
    // Both levels have the same Skip row and the gems to pay for it, so only being the last level
    // can explain the difference.
    for (const auto& [level, sold] : {std::pair{15, true}, std::pair{120, false}}) {
        SCOPED_TRACE(level);
        goTo("boost", level);
        tap({315, 160});  // the Skip tile
        EXPECT_EQ(game().powers.chosen(Power::skip), sold);
        EXPECT_EQ(game().wallet.gems(), sold ? 5 : 10);
        if (sold) {
            // The refund also brings the wallet back to 10 gems, the amount the second pass
            // expects to find untouched.
            tap({398, 68});  // Close pays it back
            runUntilScene("selectLevel");
            EXPECT_EQ(game().wallet.gems(), 10);
        }
    }
}

TEST_F(MenusJourney, AShortBalanceOffersTheShopAndChargesNothing) {
    providePrices();
    start();
    game().saves.levelData.edit().level = {15, 0, 0, 0};
    game().saves.gameData.edit().BigSawLocked = true;
    // One coin short of the 500 asked, the closest balance that must still be refused.
    game().wallet.addCoins(499);
    goTo("boost", 15);
    tap({235, 160});
    EXPECT_EQ(topPopup(), "notEnoughAlert");
    EXPECT_FALSE(game().powers.chosen(Power::bigSaw));
    EXPECT_EQ(game().wallet.coins(), 499);
}

TEST_F(MenusJourney, APayingLevelWithoutEnergyOpensTheEnergyOverlay) {
    start();
    game().saves.levelData.edit().level = {7, 0, 0, 0};
    // No energy and a refill already used leave nothing to pay the level with. Level 1 would start
    // all the same, as it is free.
    game().wallet.setEnergy(0);
    game().saves.kpData.edit().energyRefillFlag = EnergyRefill::used;
    goTo("boost", 7);
    tap({235, 265});
    runFor(600ms);
    // The overlay opens above the boost screen and the level does not begin to load.
    EXPECT_EQ(scene(), "boost");
    EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "getEnergy");
}

TEST_F(MenusJourney, AResetForgetsProgressAndSettingsButKeepsTheWallet) {
    start();
    game().saves.levelData.edit().level = {30, 45, 0, 0};
    game().saves.gameData.edit().soundMute = true;
    game().saves.gameData.edit().Volume = 0.3;
    game().saves.gameData.edit().SkipLocked = true;
    game().db.recordWin(3, std::chrono::seconds(20), 900, 3);
    game().wallet.addCoins(321);
    runtime().scenes().showOverlay("setting", {.isModal = true});
    runFor(100ms);
    // Full opacity at once skips the fade-in, so the tap on Yes can follow directly. The object
    // itself is a temporary, but the popup it opened stays up.
    ResetGameAlert(run->app.menus()).setAlpha(1);
    tap({190, 225});  // Yes
    runUntilScene("menu");
    runFor(600ms);
    EXPECT_EQ(runtime().scenes().overlay(), nullptr);
    EXPECT_EQ(game().saves.levelData->level, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_FALSE(game().saves.gameData->soundMute);
    EXPECT_EQ(game().saves.gameData->Volume, 1);
    // The unlock goes back to having no value at all, which is not the same as false.
    EXPECT_EQ(game().saves.gameData->SkipLocked, std::nullopt);
    EXPECT_EQ(game().wallet.coins(), 321);
    // The level's row survives the reset with its stars set to zero; it is not deleted.
    ASSERT_TRUE(game().db.level(3));
    EXPECT_EQ(game().db.level(3)->totalStar, 0);
    // The file on disk must agree with memory: index 1 is the second tunnel, which stood at 45.
    EXPECT_EQ(jsonOf("kp-levelData.txt")[1]["level"], 0);
}

TEST_F(MenusJourney, TheGoalsOverlayListsOpenGoalsThenTheNewestCompletedAndHidesTheUncounted) {
    start();
    game().db.completeGoal(3, 20300101120000);
    game().db.completeGoal(1, 20300102120000);  // completed later: listed first
    const GoalList goals = listedGoals(game().db);
    ASSERT_EQ(goals.completed.size(), 2u);
    EXPECT_EQ(goals.completed[0].id, 1);
    EXPECT_EQ(goals.completed[1].id, 3);
    const auto hidden = [](const GoalRecord& g) { return g.definition.priority == 11; };
    EXPECT_TRUE(std::ranges::none_of(goals.open, hidden));
    // Of 22 goals, two are completed and one is hidden, which leaves 19 open.
    EXPECT_EQ(goals.open.size(), 22u - 2u - 1u);  // the one of priority 11 is never listed

    runtime().scenes().showOverlay("goal", {.isModal = true});
    runFor(600ms);
    EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "goal");
    tap({392, 58});  // its close button
    runFor(600ms);
    EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "");
}

}  // namespace
}  // namespace gw::testing

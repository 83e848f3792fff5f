// The HUD's buttons in a running level: weapon saws bought and selected from the bottom bar, the
// locked notes, the powers chosen before the level and bought inside it, the rescue saws, retry and
// pause with their refunds, and the pause button's pulse.
#include "core/events.h"
#include "core/popup_kit.h"
#include "engine/base/format.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"
#include "launcher/launcher.h"
#include "launcher/powers_help.h"
#include "play/level_buttons.h"
#include "play/power_buttons.h"
#include "play/rescue_tray.h"
#include "play/weapon_buttons.h"
#include "support/play_fixture.h"

namespace gw::testing {
namespace {

// Stage points for the taps below, where x 240 is the middle. A tap goes to a place and not to a
// button, so a popup lying over the point takes it instead.
constexpr engine::Vec2 fireButton{295, 305};
constexpr engine::Vec2 hammerButton{340, 305};
constexpr engine::Vec2 spikeButton{92, 302};
constexpr engine::Vec2 bigSawButton{138, 302};
constexpr engine::Vec2 skipButton{184, 302};
constexpr engine::Vec2 retryButton{25, 20};
constexpr engine::Vec2 pauseButton{65, 20};
constexpr engine::Vec2 tray{30, 55};
// started() counts the starts of this sound since it was last asked. A bare call therefore throws
// away earlier starts, and the check after the tap sees that tap alone.
const std::string powerTap = "sounds/PowerSelection.mp3";

class HudButtons : public PlayFixture {
protected:
    // A ...Locked flag that is true means the button is unlocked, against what its name suggests.
    // The tests set the flags before startLevel, so that the level's buttons are built from them.
    void unlockAll() {
        auto& flags = game().saves.gameData.edit();
        flags.normalLocked = flags.fireLocked = flags.hammerLocked = flags.tapdownLocked = true;
        flags.SpikeBallLocked = flags.BigSawLocked = flags.SkipLocked = flags.TrajectoryLocked = true;
    }
    // Writes the balances straight into the save, which the wallet reads. Nothing is earned or
    // spent on the way, so refunds and counters stay as they were.
    void setWallet(int coins, int gems) {
        auto& kp = game().saves.kpData.edit();
        kp.coins = coins;
        kp.gems = gems;
    }
    // Replaces the whole price record, so a field left out returns to its default. The tests show
    // price charged when a power is chosen before the level, inPrice when it is bought inside, and
    // qty as the number given.
    void offer(Power p, PowerPrice price) { game().powers.price(p) = price; }
    WeaponButtons& weapons() { return level->weapons(); }
    PowerButtons& powers() { return level->powers(); }
    float scaleOf(HudButton& b) { return b.button()->xScale(); }
    // Reads the stock from the save file and not from memory, so a purchase passes only once it
    // has been written out.
    int stockOnDisk(const char* key) { return jsonOf("kp-data.txt")[key].get<int>(); }
};

TEST_F(HudButtons, BuyingAWeaponSawTakesTheExactPriceOrNothing) {
    struct Case {
        SawKind weapon;
        engine::Vec2 at;
        int coins, gems;
        bool bought;
        const char* key;
    };
    // Each weapon is tried at its exact price and just below it. Fire costs 650 coins, so 649
    // fails; a hammer costs 3 gems, and 900 coins do not make up for a missing one.
    for (const Case& c : {Case{SawKind::fire, fireButton, 650, 0, true, "fireCount"},
                          Case{SawKind::fire, fireButton, 649, 0, false, "fireCount"},
                          Case{SawKind::hammer, hammerButton, 0, 3, true, "hammerCount"},
                          Case{SawKind::hammer, hammerButton, 900, 2, false, "hammerCount"}}) {
        SCOPED_TRACE(std::string(sawKindName(c.weapon)) + " with " + std::to_string(c.coins) + " coins, " +
                     std::to_string(c.gems) + " gems");
        unlockAll();
        setWallet(c.coins, c.gems);
        // All cases share one save. Without this reset the saw bought with 650 coins would still
        // be in stock for the 649 case, and the tap would select it instead of trying to buy.
        game().saves.kpData.edit().*weaponRow(c.weapon).stock = 0;
        startLevel(20);
        started(powerTap);
        tap(c.at);
        runFor(50ms);
        EXPECT_EQ(started(powerTap), 1);
        const auto* label = weapons().label(c.weapon);
        ASSERT_NE(label, nullptr);
        if (c.bought) {
            EXPECT_EQ(game().wallet.coins(), 0);
            EXPECT_EQ(game().wallet.gems(), 0);
            EXPECT_EQ(stockOnDisk(c.key), 1);
            // A weapon's label has two modes: the price while there is no stock, and the count
            // once there is some. The purchase must switch it at once, from "650" or "3" to "1".
            EXPECT_TRUE(label->inStockMode());
            EXPECT_EQ(label->text(), "1");
            EXPECT_EQ(attempt().saws.selected(), c.weapon);
            EXPECT_EQ(attempt().saws.selection().size(), 1u);
        } else {
            EXPECT_EQ(game().wallet.coins(), c.coins);
            EXPECT_EQ(game().wallet.gems(), c.gems);
            EXPECT_EQ(stockOnDisk(c.key), 0);
            EXPECT_FALSE(label->inStockMode());
            EXPECT_EQ(label->text(), c.weapon == SawKind::fire ? "650" : "3");
            EXPECT_EQ(attempt().saws.selected(), std::nullopt);
        }
        EXPECT_EQ(topPopup(), std::nullopt);  // a short balance says nothing
    }
}

// The HUD's label showing `text`, if any.
const engine::BitmapText* hudLabel(const engine::Group& hud, const std::string& text) {
    // Looks only at the HUD's direct children and returns the first bitmap label whose whole text
    // matches, so two labels with the same text could not be told apart.
    for (int i = 0; i < hud.numChildren(); ++i)
        if (const auto* label = dynamic_cast<const engine::BitmapText*>(&hud.child(i));
            label && label->text() == text)
            return label;
    return nullptr;
}

TEST_F(HudButtons, BalancesOfAnyLengthStayRightOfTheirIconInsideTheBox) {
    struct Case {
        int balance;
        float coinX, gemX;  // where a number that fits stands; 0: moved to fit
    };
    for (const Case& c : {Case{5, 418, 323}, Case{99999, 0, 0}, Case{100000, 0, 0}, Case{12345678, 0, 0}}) {
        SCOPED_TRACE(c.balance);
        // Gems get one more than coins so that the two labels never show the same text and
        // hudLabel finds the right one.
        setWallet(c.balance, c.balance + 1);
        startLevel(20);
        for (const bool coins : {true, false}) {
            const auto* label = hudLabel(level->hud(), engine::formatNumber(c.balance + (coins ? 0 : 1)));
            ASSERT_NE(label, nullptr);
            // The label's x is its centre, so half its drawn width, after scaling, gives both
            // edges. They must stay between 17 left and 34 right of the reference point, a span of
            // 51; the extra 0.01 allows for rounding.
            const float box = coins ? 415 : 320, half = label->width() * label->xScale() / 2;
            EXPECT_GE(label->x() - half, box - 17.01f) << (coins ? "coins" : "gems");
            EXPECT_LE(label->x() + half, box + 34.01f) << (coins ? "coins" : "gems");
            if (c.coinX > 0) {
                EXPECT_FLOAT_EQ(label->x(), coins ? c.coinX : c.gemX);
            }
        }
    }
    // A balance that grows in play is fitted again.
    game().wallet.addCoins(900000000);
    // The last case left 12345678 coins, so the label now has to show 912345678. It is looked up
    // by its new text after one frame and must still fit the 51 points.
    tick();
    const auto* label = hudLabel(level->hud(), engine::formatNumber(game().wallet.coins()));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->width() * label->xScale(), 51.01f);
}

TEST_F(HudButtons, AStockedWeaponIsSelectedAndTappedAgainGivesTheTrayBack) {
    unlockAll();
    game().saves.kpData.edit().fireCount = 3;
    startLevel(20);
    auto& fire = weapons().button(SawKind::fire);
    tap(fireButton);
    EXPECT_EQ(attempt().saws.selected(), SawKind::fire);
    // Selecting a stocked weapon loads the whole stock, one entry for each saw, so a stock of 3
    // gives three fire saws.
    EXPECT_EQ(attempt().saws.selection(), std::vector<SawKind>(3, SawKind::fire));
    EXPECT_FLOAT_EQ(scaleOf(fire), 1.2f);
    EXPECT_EQ(weapons().label(SawKind::fire)->text(), "3");

    tap(fireButton);  // within its second of rest
    EXPECT_EQ(attempt().saws.selected(), SawKind::fire);
    // A button ignores taps for a second after one it took. Without this wait the next tap would
    // be dropped, as the one before it was.
    runFor(1000ms);
    tap(fireButton);
    EXPECT_EQ(attempt().saws.selected(), std::nullopt);
    EXPECT_FLOAT_EQ(scaleOf(fire), 1.0f);

    // The tray's tap area hands the source back too.
    runFor(1000ms);
    tap(fireButton);
    ASSERT_EQ(attempt().saws.selected(), SawKind::fire);
    tap(tray);
    EXPECT_EQ(attempt().saws.selected(), std::nullopt);
}

TEST_F(HudButtons, TheLauncherHoldsTheSelectedSourceAndNoneOnceNoLevelSawIsLeft) {
    unlockAll();
    game().saves.kpData.edit().fireCount = 2;
    startLevel(20);
    // Gives the kind of saw on the launcher, or an empty optional when the arrow holds no
    // launcher, so one comparison covers both questions.
    auto loaded = [this] {
        const Launcher* launcher = level->arrow().current();
        return launcher ? std::optional(launcher->sawType()) : std::nullopt;
    };
    EXPECT_EQ(loaded(), SawKind::normal);
    tap(fireButton);
    EXPECT_EQ(loaded(), SawKind::fire);

    // fireLevelSaw returns false once the level has no saw of its own left, so the loop empties
    // the tray without real shots.
    while (attempt().saws.fireLevelSaw()) {
    }
    attempt().saws.setRescueAttempts(2);  // as a rescue leaves it
    attempt().powers.spike = 2;
    runFor(1000ms);
    tap(fireButton);  // back to the tray, which has nothing left to fire
    EXPECT_EQ(attempt().saws.selected(), std::nullopt);
    EXPECT_EQ(loaded(), std::nullopt);
    tap(spikeButton);
    EXPECT_EQ(loaded(), SawKind::spike);
    runFor(1000ms);
    tap(spikeButton);
    EXPECT_EQ(loaded(), std::nullopt);
    started(powerTap);
    tap(tray);
    EXPECT_EQ(loaded(), std::nullopt);
    EXPECT_EQ(started(powerTap), 0);  // the tray's sound comes only with a new launcher
}

TEST_F(HudButtons, AfterARescueWithNoSawInPlayTheWeaponStaysTheSource) {
    unlockAll();
    game().saves.kpData.edit().fireCount = 2;
    startLevel(20);
    tap(fireButton);
    // Outlasts the button's rest, so that the refusal checked below comes from the state of the
    // rescue and not from a tap that was too early.
    runFor(1000ms);
    attempt().rescueScreen = true;
    while (attempt().saws.sawRemove() > 0) attempt().saws.retire();
    tap(fireButton);
    EXPECT_EQ(attempt().saws.selected(), SawKind::fire);
    tap(tray);  // nor does the tray take it back then
    EXPECT_EQ(attempt().saws.selected(), SawKind::fire);
}

TEST_F(HudButtons, LockedButtonsPausePlayForTheirNote) {
    struct Case {
        engine::Vec2 at;
        const char* title;
        const char* line2;
    };
    // The second line is compared as an exact string, so the leading space in two of the cases
    // matters.
    for (const Case& c :
         {Case{{250, 305}, "Oops...", "To Unlock Weapon."}, Case{hammerButton, "Oops", " To Unlock Weapon."},
          Case{spikeButton, "Oops", " To Unlock Weapon."}}) {
        SCOPED_TRACE(c.title);
        startLevel(3);  // nothing is unlocked yet
        started(powerTap);
        tap(c.at);
        EXPECT_EQ(started(powerTap), 1);
        EXPECT_TRUE(attempt().pauseFlag);
        EXPECT_FALSE(runtime().physics().running());
        ASSERT_EQ(topPopup(), "showAlert");
        auto alert = game().popups.find("showAlert");
        std::vector<std::string> texts;
        for (int i = 0; i < alert->numChildren(); ++i)
            if (auto* t = dynamic_cast<engine::Text*>(&alert->child(i))) texts.push_back(t->text());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line2), texts.end());
        // The note is closed directly and not by a tap on it, so the test restarts physics itself.
        // The next case must find the world running to show that its own tap stops it.
        game().popups.close(*alert);
        runtime().physics().start();
    }
}

TEST_F(HudButtons, ButtonsRestWhileTheAttemptIsDecidedOrOutOfSaws) {
    unlockAll();
    // Enough for any purchase tried here, so an unchanged balance means that the taps were ignored
    // and not that the money was short.
    setWallet(5000, 50);
    startLevel(20);
    attempt().levelCompleteFlag = true;
    tap(fireButton);
    tap(spikeButton);
    tap(pauseButton);
    tap(retryButton);
    EXPECT_EQ(game().wallet.coins(), 5000);
    EXPECT_EQ(topPopup(), std::nullopt);
    attempt().levelCompleteFlag = false;
    // With the flag lowered again, having no attempts left must be enough by itself to keep the
    // weapon and power buttons at rest.
    attempt().saws.setRescueAttempts(0);
    tap(fireButton);
    tap(spikeButton);
    EXPECT_EQ(game().wallet.coins(), 5000);
    EXPECT_EQ(attempt().saws.selected(), std::nullopt);
}

TEST_F(HudButtons, ChosenPowersArriveWithAFreeOneEachToConfirm) {
    unlockAll();
    offer(Power::spike, {.qty = 3, .price = 150, .inPrice = 200});
    offer(Power::bigSaw, {.qty = 2, .price = 500, .inPrice = 600});
    game().powers.give(Power::spike);
    game().powers.give(Power::bigSaw);
    game().powers.give(Power::bigSaw);  // a video's second big saw sets the same count
    startLevel(20);
    // Giving a power sets its count to qty and does not add to it: two gifts of the big saw still
    // make 2. Each gift does queue its own popup, which is why three are open.
    EXPECT_EQ(attempt().powers.spike, 3);
    EXPECT_EQ(attempt().powers.bigSaw, 2);
    EXPECT_EQ(game().popups.names(), (std::vector<std::string>{"extraPower", "extraPower", "extraPower"}));
    // Each OK adds one of its power: spike goes from 3 to 4, and the big saw from 2 to 4 through
    // its two popups. The wait before each tap lets the popup come in first.
    for (int i = 0; i < 3; ++i) {
        runFor(600ms);
        tap({240, 254});
        runFor(300ms);
    }
    EXPECT_EQ(game().popups.names(), std::vector<std::string>{});
    EXPECT_EQ(attempt().powers.spike, 4);
    EXPECT_EQ(attempt().powers.bigSaw, 4);
    EXPECT_EQ(powers().label(Power::spike)->text(), "4");
}

TEST_F(HudButtons, BuyingAPowerIsRefundableAndSelectsIt) {
    unlockAll();
    offer(Power::bigSaw, {.qty = 1, .price = 500, .inPrice = 300, .inUnit = Currency::coins});
    for (int coins : {300, 299}) {
        SCOPED_TRACE(coins);
        setWallet(coins, 0);
        // The refunds belong to the game and outlive the attempt, so the 300 coins recorded by the
        // first case would otherwise show up in the second.
        game().refunds.BackCoins = 0;
        startLevel(20);
        tap(bigSawButton);
        const bool bought = coins == 300;
        EXPECT_EQ(game().wallet.coins(), bought ? 0 : coins);
        EXPECT_EQ(game().refunds.BackCoins, bought ? 300 : 0);
        EXPECT_EQ(attempt().powers.bigSaw, bought ? 1 : 0);
        EXPECT_EQ(attempt().goalUnlockFlag, bought);
        EXPECT_EQ(attempt().saws.selected(), bought ? std::optional(SawKind::bigSaw) : std::nullopt);
        EXPECT_FLOAT_EQ(scaleOf(powers().button(Power::bigSaw)), bought ? 1.2f : 1.0f);
    }
}

TEST_F(HudButtons, PowersTheLevelDoesNotOfferAndTheLastLevelsSkipStayShut) {
    unlockAll();
    // A price of 0 means the level does not offer the power. The button stays shut and has no
    // label, although the spike is unlocked and has a price inside the level.
    offer(Power::spike, {.qty = 1, .price = 0, .inPrice = 200});
    offer(Power::skip,
          {.qty = 1, .price = 5, .unit = Currency::gems, .inPrice = 8, .inUnit = Currency::gems});
    game().powers.give(Power::skip);
    startLevel(totalLevel);
    EXPECT_TRUE(powers().locked(Power::spike));
    EXPECT_EQ(powers().label(Power::spike), nullptr);
    EXPECT_FALSE(powers().button(Power::skip).isActive());
    EXPECT_FLOAT_EQ(powers().button(Power::skip).button()->alpha(), 0.5f);
    runFor(1100ms);
    tap(skipButton);
    EXPECT_EQ(attempt().powers.skip, 1);
    EXPECT_FALSE(powers().button(Power::trajectory).button()->isVisible());
}

TEST_F(HudButtons, SkipSweepsAtOnceAndBlocksEveryTouchAfter) {
    unlockAll();
    offer(Power::skip,
          {.qty = 2, .price = 5, .unit = Currency::gems, .inPrice = 8, .inUnit = Currency::gems});
    game().powers.give(Power::skip);
    startLevel(20);
    // Read after the level has started, so the difference below is only the point that Skip takes.
    // Using it counts as playing, just as a first shot does.
    const int energy = game().wallet.energy();
    tap(skipButton);
    EXPECT_EQ(attempt().saws.selected(), SawKind::skip);
    EXPECT_EQ(attempt().powers.skip, 1);
    EXPECT_EQ(powers().label(Power::skip)->text(), "1");
    EXPECT_TRUE(attempt().energyFlag);
    EXPECT_EQ(game().wallet.energy(), energy - 1);
    EXPECT_FALSE(level->buttons().listensForSuspend());
    runFor(1100ms);
    tap(pauseButton);
    EXPECT_EQ(topPopup(), std::nullopt);
}

TEST_F(HudButtons, PowerUnlockFlagsRiseAtTheirLevelsButNotWhereTheyAreCreated) {
    {
        // The flags are optionals, and an empty one equals neither true nor false. Comparing the
        // big saw's flag with false therefore proves that the start created it. Level 12 raises
        // the spike's flag but not yet Skip's.
        auto& flags = game().saves.gameData.edit();
        flags.SpikeBallLocked = false;
        flags.BigSawLocked.reset();
        flags.SkipLocked = false;
    }
    startLevel(12);
    const GameData& flags = *game().saves.gameData;
    EXPECT_EQ(flags.SpikeBallLocked, true);
    EXPECT_EQ(flags.BigSawLocked, false);  // created now: raised at the next start
    EXPECT_EQ(flags.SkipLocked, false);
    startLevel(12);
    EXPECT_EQ(game().saves.gameData->BigSawLocked, true);
}

TEST_F(HudButtons, RescueSawsTakeTheTraysPlaceOnce) {
    struct Case {
        Rescue reason;
        bool hammer;
        SawKind kind;
        int count;
    };
    // A video gives one normal saw even with the hammer unlocked. Gems give three, and these are
    // hammers only if the hammer is unlocked.
    for (const Case& c : {Case{Rescue::watchVideo, true, SawKind::normal, 1},
                          Case{Rescue::gemsPurchase, false, SawKind::normal, 3},
                          Case{Rescue::gemsPurchase, true, SawKind::hammer, 3}}) {
        SCOPED_TRACE(c.count);
        game().saves.gameData.edit().hammerLocked = c.hammer;
        startLevel(15);  // below the hammer's own level, which would unlock it
        // A weapon is selected beforehand so that the rescue has a selection to clear; the checks
        // below expect none, with the rescue saws on the launcher instead.
        attempt().saws.selectStock(SawKind::fire, 2);
        int trayChanges = 0;
        attempt().events().listen([&](const TrayChanged&) { ++trayChanges; }, attempt().lifetime());
        EXPECT_TRUE(level->rescue().giveSawsOnRescue(c.reason));
        EXPECT_EQ(attempt().saws.rescueSaws(),
                  std::vector<SawKind>(static_cast<std::size_t>(c.count), c.kind));
        EXPECT_EQ(attempt().saws.attempts(), c.count);
        EXPECT_EQ(attempt().saws.sawRemove(), c.count);
        EXPECT_EQ(attempt().saws.selected(), std::nullopt);
        EXPECT_TRUE(attempt().doNotCall);
        EXPECT_GE(trayChanges, 1);
        ASSERT_TRUE(level->arrow().hasLauncher());
        EXPECT_EQ(level->arrow().current()->sawType(), c.kind);
        // A second rescue is refused while the saws of the first are unspent, and the number of
        // attempts must not grow.
        EXPECT_FALSE(level->rescue().giveSawsOnRescue(Rescue::gemsPurchase));
        EXPECT_EQ(attempt().saws.attempts(), c.count);
    }
}

TEST_F(HudButtons, RetryBeforeTheEnergyPointRefundsAndLeavesAtOnce) {
    unlockAll();
    setWallet(1000, 0);
    offer(Power::spike, {.qty = 1, .price = 150, .inPrice = 200});
    ASSERT_TRUE(game().powers.choose(Power::spike, game().wallet));
    startLevel(20);
    runFor(600ms);
    tap({240, 254});  // the free spike's OK
    runFor(300ms);
    tap(spikeButton);  // stocked: selects, no charge
    // Stands for coins spent inside the level. Choosing the spike left 850 of the 1000 coins;
    // retry returns its 150 and these 200, which makes 1200. A charge for the stocked spike would
    // show as a lower sum.
    game().refunds.BackCoins = 200;
    tap(retryButton);
    EXPECT_EQ(game().wallet.coins(), 1000 - 150 + 150 + 200);
    runUntilScene("boost");
    EXPECT_EQ(run->app.levelPlay().level(), nullptr);
}

TEST_F(HudButtons, RetryAfterTheEnergyPointAsksAndNoGoesBackToPlay) {
    startLevel(20);
    // Raised by hand in place of a first shot. Once the energy point is taken, retry has to ask
    // before it gives up the attempt.
    attempt().energyFlag = true;
    int resumes = 0;
    // Answering No restarts play without sending Resume, so the count must stay 0. The pause
    // screen's own Resume button does send it.
    game().runtime.events().listen([&](const Resume&) { ++resumes; }, attempt().lifetime());
    tap(retryButton);
    ASSERT_EQ(topPopup(), "onQuitGame");
    EXPECT_TRUE(attempt().pauseFlag);
    EXPECT_FALSE(runtime().physics().running());
    runFor(600ms);
    tap({285, 205});  // No
    runFor(100ms);
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_FALSE(attempt().pauseFlag);
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_EQ(resumes, 0);
    EXPECT_FALSE(level->destroyed());

    runFor(1000ms);
    tap(retryButton);
    runFor(600ms);
    tap({195, 205});  // Yes
    EXPECT_EQ(game().saves.goalData->energyCount, 1);
    runUntilScene("boost");
    EXPECT_EQ(run->app.levelPlay().level(), nullptr);
}

TEST_F(HudButtons, PauseOpensThePauseScreenOnceAndSuspensionDoesToo) {
    startLevel(20);
    tap(pauseButton);
    ASSERT_EQ(topPopup(), "pauseScreen");
    EXPECT_TRUE(attempt().pauseFlag);
    EXPECT_FALSE(runtime().physics().running());
    runFor(1100ms);
    tap(pauseButton);  // beneath the pause screen's backdrop, and paused already
    EXPECT_EQ(game().popups.size(), 1u);
    int resumes = 0;
    game().runtime.events().listen([&](const Resume&) { ++resumes; }, attempt().lifetime());
    runFor(600ms);
    tap({330, 160});  // Resume
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(attempt().pauseFlag);
    EXPECT_TRUE(runtime().physics().running());

    runtime().suspend();
    runtime().resume();
    tick();
    EXPECT_EQ(topPopup(), "pauseScreen");

    // Once the Skip sweep has begun, suspension pauses nothing.
    game().popups.close(*game().popups.find("pauseScreen"));
    // Lowered by hand because the popup was closed directly. With the flag still up, a missing
    // pause screen could be due to play being paused already, and not to the dropped handler.
    attempt().pauseFlag = false;
    level->buttons().dropSuspendHandler();
    runtime().suspend();
    runtime().resume();
    tick();
    EXPECT_EQ(topPopup(), std::nullopt);
}

TEST_F(HudButtons, ThePauseButtonPulsesOnlyWhileNoLevelSawIsLeft) {
    startLevel(20);
    auto& pause = *level->buttons().pause().button();
    // With level saws left the call must do nothing; the same call after the loop starts the
    // pulse.
    level->buttons().pulsePause();
    EXPECT_FALSE(level->buttons().pulsing());
    while (attempt().saws.fireLevelSaw()) {
    }
    level->buttons().pulsePause();
    runFor(300ms);
    EXPECT_NEAR(pause.xScale(), 1.2f, 0.02f);
    runFor(150ms);
    level->buttons().stopPulse();
    // Stopping leaves the button at the scale it has reached and does not return it to 1, so the
    // value is read here and compared three seconds later.
    const float stoppedAt = pause.xScale();
    runFor(3000ms);
    EXPECT_FLOAT_EQ(pause.xScale(), stoppedAt);

    // Buying a saw stops it.
    unlockAll();
    setWallet(650, 0);
    startLevel(20);
    while (attempt().saws.fireLevelSaw()) {
    }
    // Buttons rest when no attempts are left, so a positive count is needed for the fire button to
    // take the tap and sell its saw for the 650 coins.
    attempt().saws.setRescueAttempts(2);
    level->buttons().pulsePause();
    runFor(100ms);
    tap(fireButton);
    EXPECT_FALSE(level->buttons().pulsing());
}

TEST_F(HudButtons, ThePowersHelpShowsTheRowsOfThePowersOffered) {
    // Only the first element names its type; the braces after it are converted to the same vector
    // type.
    for (const auto& shown :
         {std::vector<Power>{}, {Power::spike}, {Power::spike, Power::bigSaw, Power::skip}}) {
        engine::Group& help = showHelp(game(), shown);
        int rows = 0;
        for (int i = 0; i < help.numChildren(); ++i) {
            auto* t = dynamic_cast<engine::Text*>(&help.child(i));
            // A row is recognised by its text ending in a full stop. A heading that ended in one
            // would be counted too, and a row without one would be missed.
            if (t && t->text().ends_with('.')) ++rows;
        }
        EXPECT_EQ(rows, static_cast<int>(shown.size()));
        EXPECT_EQ(topPopup(), "showHelp");
        popIn(help, 200ms);
        runFor(300ms);
        tap({240 + 171 - 8, 40});  // its close button
        runFor(100ms);
        EXPECT_EQ(topPopup(), std::nullopt);
    }
}

TEST_F(HudButtons, TheBoostScreensHelpButtonOpensItFromLevelEightOn) {
    unlockAll();
    // Level 7 lies just below the threshold and must open nothing; 30 lies well above it.
    for (int number : {7, 30}) {
        SCOPED_TRACE(number);
        game().app.currLevel = number;
        runtime().scenes().gotoScene("boost");
        runUntilScene("boost");
        runFor(300ms);
        tap({106, 103});
        runFor(300ms);
        EXPECT_EQ(topPopup(), number == 7 ? std::nullopt : std::optional<std::string>("showHelp"));
        // Nothing is open in the level 7 pass, so the popup is closed only if it is found.
        if (auto help = game().popups.find("showHelp")) game().popups.close(*help);
    }
}

}  // namespace
}  // namespace gw::testing

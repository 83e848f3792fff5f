// The pause, result, rescue and gift popups on the real game, headless, driven by taps and the back
// key, with a level beneath them that only records what the popups ask of it.
#include "core/constants.h"
#include "core/events.h"
#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "results/daily_offers.h"
#include "results/pause_screen.h"
#include "results/power_gifts.h"
#include "results/rescue.h"
#include "results/rescue_rules.h"
#include "results/result_popups.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace gw::testing {
namespace {

using engine::Group;
using engine::Vec2;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Tests open a popup with these hooks, act on it through tap and back, then compare the recordings
// with what they expect. The recordings build up over a whole test, so a test that opens several
// popups clears heard between them.
class ResultsTest : public GameFixture {
protected:
    std::vector<std::string> heard;  // what the popups asked of the level, and Resume, in order
    // Kept apart from heard, so the order of a setFlags call relative to the other hooks is not
    // recorded. Tests read the first entry for what opening sets and the last for what an answer
    // sets.
    std::vector<TurnFlags> flags;
    engine::Lifetime listening;
    LevelHooks hooks;

    // The game is launched and the consent question declined before anything is recorded, so that
    // popup does not sit on the stack the tests compare. The handlers capture this and must not be
    // called once the fixture is gone.
    ResultsTest() {
        provideSounds();
        launch();
        game().consent.decline(game());
        runFor(100ms);
        hooks.destroy = [this] { heard.emplace_back("destroy"); };
        hooks.setRetryTouch = [this](bool on) { heard.emplace_back(on ? "retryTouch 1" : "retryTouch 0"); };
        hooks.setFlags = [this](const TurnFlags& f) { flags.push_back(f); };
        hooks.gameOver = [this] { heard.emplace_back("gameOver"); };
        hooks.giveSawsOnRescue = [this](Rescue saws) {
            heard.emplace_back(saws == Rescue::gemsPurchase ? "saws for gems" : "saw for video");
        };
        hooks.addPower = [this](GiftPower p) { heard.emplace_back("add " + powerName(p)); };
        hooks.resumeParticles = [this] { heard.emplace_back("particles"); };
        runtime().events().listen([this](const Resume&) { heard.emplace_back("resume"); }, listening);
    }

    // A tick follows the press and another the release, so the game sees them in separate frames,
    // as it would with a real finger.
    void tap(Vec2 at) {
        runtime().touch(engine::TouchPhase::Began, 0, at);
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, at);
        tick();
    }
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        tick();
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    std::vector<std::string> stack() { return game().popups.names(); }
    std::string scene() { return runtime().scenes().sceneName(engine::SceneSlot::Current); }
    // Level and tunnel are set before the scene change, so the scene already finds them when it
    // opens. The extra 200 ms let the arrival finish before a test acts.
    void goTo(std::string_view name, int level = 7) {
        game().app.currLevel = level;
        game().app.currEpisode = tunnelOf(level);
        runtime().scenes().gotoScene(name);
        runUntilScene(name);
        runFor(200ms);
    }
    // Makes a popup opaque at once and returns the same group, so that it can wrap the call that
    // opens it.
    Group& shown(Group& popup) {
        popup.setAlpha(1);
        return popup;
    }
    // The texts of a popup, as they read now.
    std::vector<std::string> textsOf(const Group& popup) {
        std::vector<std::string> out;
        // Looks at direct children only; a text inside a nested group is not found.
        for (int i = 0; i < popup.numChildren(); ++i)
            if (auto* t = dynamic_cast<const engine::Text*>(&popup.child(i))) out.push_back(t->text());
        return out;
    }
    int counted(const std::vector<std::string>& sounds, std::string_view name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    // Returns the state of the first goal with this priority, and false when there is none.
    bool goalDone(int id) {
        for (const auto& g : game().db.goalsWithPriority(id)) return g.complete;
        return false;
    }
    // The flag is stored before the networks start, and the wait gives them time to load an ad
    // before a test asks for one.
    void startAds() {
        game().saves.kpData.edit().GDPRPopupLanuch = true;
        game().ads.initAdNetworks();
        runFor(100ms);
    }
};

// The rescue is drawn 1.1 times its size about the stage's centre.
Vec2 onRescue(Vec2 p) {
    // Lets tests write button positions as laid out before scaling. For example {178, 200} lies 62
    // left of the centre and 40 below it, which become 68.2 and 44, so the tap lands at {171.8,
    // 204}.
    return Vec2{240, 160} + (p - Vec2{240, 160}) * 1.1f;
}

constexpr WinFigures kWin{.score = 2400, .previousBest = 0, .stars = 2, .energyBack = 1, .coinsWon = 45};

// One row is a way to leave the popup with all it should cause: the scene reached, the hooks
// called in order, the flag left for the level list and the level that is then current.
struct WayOut {
    const char* name;
    const char* from;
    std::optional<Vec2> tap;  // the back key when empty
    const char* to;
    std::vector<std::string> heard;
    SelectLevelFlag selectLevelFlag;
    int level;
};

class LevelCompleteWayOut : public ResultsTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LevelCompleteWayOut, EndsOnItsSceneWithNothingLeftOpen) {
    const WayOut& way = GetParam();
    // The starting scene differs from the destination in each row, so that waiting for the
    // destination proves a real scene change.
    goTo(way.from);
    game().app.retrylevelCnt = 3;
    game().app.selectLevelFlag = SelectLevelFlag::none;
    shown(levelCompScreen(game(), kWin, hooks));
    EXPECT_THAT(stack(), ElementsAre("levelCompScreen"));
    EXPECT_FALSE(runtime().physics().running()) << "opening it ends play";
    EXPECT_EQ(game().app.retrylevelCnt, 0);
    EXPECT_EQ(flags.at(0), (TurnFlags{.doNotCall = true, .retryAnimStarted = false}));
    // Opening the popup may already call hooks; clearing here leaves in heard just what the way
    // out asks for.
    heard.clear();
    runFor(300ms);

    way.tap ? tap(*way.tap) : back();
    runUntilScene(way.to);
    if (std::string_view(way.name) == "Home") {
        EXPECT_THAT(stack(), ElementsAre("otherGamesPopup"))
            << "the first Home of a run shows the other games";
    } else {
        EXPECT_THAT(stack(), IsEmpty());
    }
    EXPECT_EQ(heard, way.heard);
    EXPECT_EQ(game().app.selectLevelFlag, way.selectLevelFlag);
    EXPECT_EQ(game().app.currLevel, way.level);
    // Opening stopped the physics world, so the way out has to start it again, or the next level
    // would open frozen.
    EXPECT_TRUE(runtime().physics().running());
}

// The order of the hooks is part of the expectation: Replay sets the retry touch before the level
// is destroyed, Next clears it afterwards. Next also moves from level 7 to 8, and the back key is
// the one way that leaves the flag at current, since it ends on the level list and not on the map.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, LevelCompleteWayOut,
    ::testing::Values(
        // The tunnel map reads the flag as it opens and sets it back.
        WayOut{"Home", "selectLevel", Vec2{43, 45}, "menu", {"destroy"}, SelectLevelFlag::none, 7},
        WayOut{
            "Replay", "menu", Vec2{190, 284}, "boost", {"retryTouch 1", "destroy"}, SelectLevelFlag::none, 7},
        WayOut{
            "Next", "menu", Vec2{290, 284}, "boost", {"destroy", "retryTouch 0"}, SelectLevelFlag::none, 8},
        WayOut{"BackKey", "menu", std::nullopt, "selectLevel", {"destroy"}, SelectLevelFlag::current, 7}),
    [](const ::testing::TestParamInfo<WayOut>& way) { return std::string(way.param.name); });

TEST_F(ResultsTest, AShopTapHoldsEveryWayOutForASecond) {
    // Starts away from the menu, so that staying on this scene shows that the early Home tap did
    // nothing.
    goTo("selectLevel");
    Group& popup = shown(levelCompScreen(game(), kWin, hooks));
    runFor(300ms);
    tap({40, 277});
    runFor(100ms);
    ASSERT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "shopScreen");
    EXPECT_FALSE(popup.isVisible()) << "the shop shows over the popup";
    back();  // the shop goes, by the back key
    runFor(100ms);
    EXPECT_TRUE(popup.isVisible());
    // Only a little over 200 ms have passed since the shop was tapped, so this Home falls inside
    // the second and is dropped. It is not kept for later either: the test has to tap again.
    tap({43, 45});
    runFor(100ms);
    EXPECT_EQ(scene(), "selectLevel") << "Home waits for the shop's second";
    runFor(1000ms);
    tap({43, 45});
    runUntilScene("menu");
    EXPECT_THAT(stack(), ElementsAre("otherGamesPopup")) << "the first Home of a run shows the other games";
}

TEST_F(ResultsTest, CountersReachTinyTargetsAndFallSilent) {
    // The score of 5 beats the previous 3, so both counters run to 5 and the text appears twice.
    // Targets this small are below the step divisors, where a step rounded down to 0 would keep a
    // counter and its sound going for ever.
    shown(levelCompScreen(game(), {.score = 5, .previousBest = 3, .stars = 1, .energyBack = 2}, hooks));
    runFor(3000ms);
    (void)audio().takeStarted();
    // The sounds of the counting itself were taken just above, so what is found after this second
    // can come only from a counter that did not stop.
    runFor(1000ms);
    EXPECT_EQ(counted(audio().takeStarted(), "sounds/ScoringCounter.mp3"), 0) << "every counter has stopped";
    Group& popup = *game().popups.find("levelCompScreen");
    const auto texts = textsOf(popup);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 2) << "score and high score";
    EXPECT_THAT(texts, Contains("0")) << "the energy of a free level, and no coins";
    EXPECT_THAT(texts, Contains("Use Minimum Saws To Get 3 Stars!"));
}

TEST_F(ResultsTest, CoinsWonAreShownAsPaidTwice) {
    // The second amount is chosen for its width: seven digits push the figure towards the icon,
    // while 45 leaves room to spare.
    for (const int coins : {45, 9999999}) {
        SCOPED_TRACE(coins);
        Group& popup = shown(levelCompScreen(
            game(), {.score = 3000, .stars = 3, .energyBack = 1, .coinsWon = coins, .gemsWon = 1}, hooks));
        runFor(8000ms);
        // However long, the figure ends before the gem icon that stepped aside for it.
        const engine::DisplayObject *figure = nullptr, *gem = nullptr;
        // The two are found by what they show, a text ending in " x 2" and an image with the gem's
        // path, so the test does not depend on the order of the popup's children.
        for (int i = 0; i < popup.numChildren(); ++i) {
            const auto& child = popup.child(i);
            if (auto* t = dynamic_cast<const engine::Text*>(&child); t && t->text().ends_with(" x 2"))
                figure = t;
            if (auto* p = dynamic_cast<const engine::Image*>(&child);
                p && p->path() == "image/boosts/gems.png")
                gem = p;
        }
        ASSERT_TRUE(figure && gem);
        EXPECT_LT(figure->contentBounds().x + figure->contentBounds().width, gem->contentBounds().x);
        // Closed before the next one opens, so that the later search by name finds the popup of
        // that pass.
        game().popups.close(popup);
    }
    shown(levelCompScreen(game(), {.score = 3000, .stars = 3, .energyBack = 1, .coinsWon = 45, .gemsWon = 1},
                          hooks));
    runFor(4000ms);
    // With three stars the hint about using fewer saws is absent, and the score is shown with a
    // thousands separator.
    const auto texts = textsOf(*game().popups.find("levelCompScreen"));
    EXPECT_THAT(texts, Contains("45 x 2"));
    EXPECT_THAT(texts, Contains("+1"));
    EXPECT_THAT(texts, Contains("3,000"));
    EXPECT_THAT(texts, Not(Contains("Use Minimum Saws To Get 3 Stars!")));
}

TEST_F(ResultsTest, ANewBestSoundsAndAnInterstitialComesEverySecondStart) {
    // The ads must be running before the popup opens, since the interstitial is asked for during
    // the opening: the counter is already back at 0 when the call returns.
    startAds();
    game().app.levelAttempts = 2;
    (void)audio().takeStarted();
    shown(levelCompScreen(game(), {.score = 3000, .previousBest = 1200, .stars = 3, .previousBestTime = 40},
                          hooks));
    EXPECT_EQ(game().app.levelAttempts, 0);
    EXPECT_TRUE(houseAds().showing()) << "the interstitial is up";
    runFor(200ms);
    EXPECT_EQ(counted(audio().takeStarted(), "sounds/highScore.mp3"), 1);
}

TEST_F(ResultsTest, ALostAttemptCountsTowardsItsGoalAndMarksTheRefillForGood) {
    game().wallet.setEnergy(0);
    game().saves.kpData.edit().energyRefillFlag = EnergyRefill::used;
    // One short of the 50 that complete the goal, so this single loss has to tip it.
    game().saves.goalData.edit().energyCount = 49;
    // A teardown that writes the level's copy of the wallet back, as levels used to.
    const KpData before = *game().saves.kpData;
    // Replaces the recorder with a hook that puts back the wallet as it was before the loss. The
    // mark on the refill therefore survives only if it is written after destroy has run; written
    // earlier, it would be overwritten with the plain used state.
    hooks.destroy = [this, before] { game().saves.kpData.edit() = before; };
    shown(levelFailScreen(game(), {.score = 0, .energyChange = -1}, hooks));
    tick();
    // Read from the saved file and not from memory, so the mark must also have reached the disk by
    // the next tick.
    EXPECT_EQ(jsonOf("kp-data.txt")["energyRefillFlag"], 2);
    EXPECT_EQ(game().saves.goalData->energyCount, 50);
    EXPECT_TRUE(goalDone(static_cast<int>(Goal::attemptsGivenUp)));
    (void)audio().takeStarted();
    runFor(1000ms);
    EXPECT_EQ(counted(audio().takeStarted(), "sounds/ScoringCounter.mp3"), 0)
        << "a score of 0 does not count";
    EXPECT_THAT(textsOf(*game().popups.find("levelFailScreen")), Contains("-1"));
}

TEST_F(ResultsTest, ALostLevelLeadsOnOnlyBelowTheHighestUnlocked) {
    game().saves.levelData.edit().level = {10, 0, 0, 0};
    game().app.retrylevelCnt = 4;
    // Level 10 comes first because it has to leave the retry count at 4. Level 7 takes Next, which
    // sets the count to 0, so in the other order the check after opening would fail on the second
    // pass.
    for (const int level : {10, 7}) {
        goTo("menu", level);
        heard.clear();
        shown(levelFailScreen(game(), {.score = 300}, hooks));
        EXPECT_EQ(game().app.retrylevelCnt, 4) << "opening it keeps the count of out-of-shots ends";
        runFor(300ms);
        // The place where the win popup has its Next button; on level 10 the tap must find nothing
        // to press.
        tap({290, 284});
        runFor(700ms);
        if (level == 10) {
            EXPECT_EQ(scene(), "menu") << "no Next on the highest unlocked level";
            back();
            runUntilScene("selectLevel");
            EXPECT_EQ(game().app.retrylevelCnt, 4);
        } else {
            runUntilScene("boost");
            EXPECT_EQ(game().app.currLevel, 8);
            EXPECT_EQ(game().app.retrylevelCnt, 0);
            EXPECT_THAT(heard, Contains("retryTouch 0"));
        }
        EXPECT_THAT(stack(), IsEmpty());
    }
}

TEST_F(ResultsTest, TheLastLevelsPopupRatesWithoutLeavingAndMenuLeadsToTheMap) {
    goTo("selectLevel", 120);
    // Not wrapped in shown, because this popup has to make itself opaque.
    Group& popup = gameCompScreen(game(), kWin, hooks);
    EXPECT_EQ(popup.alpha(), 1) << "shown at once";
    std::vector<std::string> opened;
    runFor(200ms);
    tap({290, 284});  // Rate Us
    runFor(100ms);
    EXPECT_TRUE(game().saves.kpData->rateUsCount);
    EXPECT_THAT(stack(), ElementsAre("gameCompScreen"));
    back();  // within the second after Rate Us: nothing
    runFor(100ms);
    EXPECT_EQ(scene(), "selectLevel");
    // Takes the test past the second that follows Rate Us, after which the same key leads out.
    runFor(1000ms);
    back();
    runUntilScene("menu");
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(game().app.selectLevelFlag, SelectLevelFlag::none);
}

TEST_F(ResultsTest, PausedReplayLeavesAtOnceUntilTheEnergyIsTakenThenAsks) {
    // The pause screen is opened over a level that has already stopped, so the test stops the
    // physics itself.
    runtime().physics().pause();
    shown(pauseScreen(game(), false, hooks));
    tap({240, 160});
    runUntilScene("boost");
    EXPECT_THAT(heard, ElementsAre("retryTouch 1", "destroy"));
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_TRUE(runtime().physics().running());

    goTo("menu");
    heard.clear();
    // Taken afresh for the second half, which expects exactly one more lost attempt: answering No
    // must add nothing, answering Yes adds one.
    const int lost = game().saves.goalData->energyCount;
    // With true as the second argument the energy counts as taken, so leaving costs an attempt and
    // the question opens on top of the pause screen, which stays beneath it for a No.
    shown(pauseScreen(game(), true, hooks));
    tap({240, 160});
    runFor(600ms);
    EXPECT_THAT(stack(), ElementsAre("pauseScreen", "onQuitGame"));
    back();  // No
    runFor(100ms);
    EXPECT_THAT(stack(), ElementsAre("pauseScreen"));
    tap({240, 160});  // asks again at once
    runFor(600ms);
    EXPECT_THAT(stack(), ElementsAre("pauseScreen", "onQuitGame"));
    tap({195, 205});  // Yes
    runUntilScene("boost");
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("retryTouch 1", "destroy"));
    EXPECT_EQ(game().saves.goalData->energyCount, lost + 1);
}

TEST_F(ResultsTest, TheBackKeyResumesFromThePauseScreen) {
    runtime().physics().pause();
    shown(pauseScreen(game(), true, hooks));
    back();
    back();  // the tunnel map's own question: the pause screen is gone
    // A single resume for two presses shows that the second one went past the closed popup to the
    // scene below.
    EXPECT_THAT(heard, ElementsAre("resume"));
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_THAT(stack(), ElementsAre("QuitGameAlert"));
}

// The settings opened from the pause screen return to it; their own close button marks that it was
// used, the back key does not, and neither lets play go on.
TEST_F(ResultsTest, SettingsFromThePauseScreenCloseBackToIt) {
    goTo("menu");
    for (const bool byCloseButton : {true, false}) {
        SCOPED_TRACE(byCloseButton ? "close button" : "back key");
        // The first pass leaves this at 4, so without the reset the back key's pass could not show
        // that it stays 0.
        game().app.retryTouch1 = 0;
        heard.clear();
        runtime().physics().pause();
        shown(pauseScreen(game(), true, hooks));
        tap({240, 213});
        runFor(600ms);
        EXPECT_TRUE(game().app.settingFlag);
        // The wildcard stands for the settings popup; what matters is that it lies on top and that
        // the pause screen remains below.
        EXPECT_THAT(stack(), ElementsAre("pauseScreen", ::testing::_));
        if (byCloseButton) {
            tap({392, 58});
        } else {
            back();
        }
        runFor(400ms);
        // Closing by the button clears the flag and sets retryTouch1 to 4. The back key skips
        // both, so the flag stays true and the test has to clear it by hand.
        EXPECT_EQ(game().app.settingFlag, !byCloseButton);
        EXPECT_EQ(game().app.retryTouch1, byCloseButton ? 4 : 0);
        EXPECT_THAT(stack(), ElementsAre("pauseScreen"));
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(runtime().physics().running());
        back();  // Resume
        runFor(100ms);
        game().app.settingFlag = false;
    }
}

TEST_F(ResultsTest, NoFromTheRetryButtonPlaysOnWithoutResuming) {
    runtime().physics().pause();
    // Opened directly, without a pause screen below. No then has nothing to return to, so it
    // restarts particles and physics and clears the pause flag itself, without a Resume event.
    shown(onQuitGame(game(), {.target = "boost", .replay = true}, hooks));
    tap({285, 205});
    EXPECT_THAT(heard, ElementsAre("particles"));
    EXPECT_EQ(flags.back(), (TurnFlags{.pauseFlag = false}));
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(ResultsTest, UseYourPowersYesPlaysOnAndNoLoses) {
    shown(rescueScreen1(game(), 1, hooks));
    EXPECT_FALSE(runtime().physics().running());
    tap({195, 186});
    EXPECT_EQ(flags.back(), rescueFlags(RescueAnswer::usePowers));
    EXPECT_THAT(heard, ElementsAre("resume"));
    EXPECT_THAT(stack(), IsEmpty());

    heard.clear();
    shown(rescueScreen1(game(), 3, hooks));
    // The back key counts as No. Resume comes before gameOver, so play is running again when the
    // level is told that it is lost.
    back();
    EXPECT_THAT(heard, ElementsAre("resume", "gameOver"));
    EXPECT_THAT(stack(), IsEmpty());
}

// Shared setup for the rescue that sells saws. The three button positions are converted once
// through onRescue, because the popup is drawn enlarged.
class BuySawsTest : public ResultsTest {
protected:
    // Declining the ads consent still starts the network, so a video is loaded and offered.
    Vec2 buy = onRescue({178, 200}), skip = onRescue({178, 240}), video = onRescue({302, 200});
    BuySawsTest() { startAds(); }
    Group& open() {
        Group& rescue = shown(rescueScreen(game(), hooks));
        runFor(100ms);
        return rescue;
    }
    // Takes the first text that is a single digit as the clock, and gives an empty string when
    // there is none. A clock of two digits would not be found.
    std::string clock(const Group& rescue) {
        for (const auto& t : textsOf(rescue))
            if (t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0]))) return t;
        return "";
    }
};

TEST_F(BuySawsTest, FiveGemsBuyThreeSaws) {
    // Two more than the price, so the remainder shows that 5 were taken and not the whole wallet.
    game().wallet.addGems(7);
    open();
    tap(buy);
    EXPECT_EQ(game().wallet.gems(), 2);
    EXPECT_THAT(heard, ElementsAre("resume", "saws for gems"));
    EXPECT_EQ(flags.back(), rescueFlags(RescueAnswer::bought));
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(BuySawsTest, TheClockEndsNothingAndSkipLoses) {
    Group& rescue = open();
    // Longer than the clock runs. At 0 it stops and the popup stays open, so running out of time
    // is not an answer; the back key then acts as Skip.
    runFor(7000ms);
    EXPECT_EQ(clock(rescue), "0");
    EXPECT_THAT(stack(), ElementsAre("rescueScreen"));
    back();
    // There is no resume before gameOver here, unlike a No on the rescue that offers the player's
    // own powers.
    EXPECT_THAT(heard, ElementsAre("gameOver"));
    EXPECT_EQ(flags.back(), rescueFlags(RescueAnswer::skipped));
    EXPECT_FALSE(runtime().physics().running()) << "a skipped rescue leaves play paused";
    EXPECT_THAT(stack(), IsEmpty());
}

// However the shortfall alert closes, the back key included, the rescue counts again.
TEST_F(BuySawsTest, TooFewGemsAsksAndTheBackKeyReturnsToTheRescue) {
    Group& rescue = open();
    tap(buy);
    EXPECT_THAT(stack(), ElementsAre("rescueScreen", "notEnoughAlert"));
    // Read after the alert has opened, as the value the clock must hold for the next 2.5 seconds
    // and leave once the alert is gone.
    const std::string stopped = clock(rescue);
    runFor(2500ms);
    EXPECT_EQ(clock(rescue), stopped) << "the clock waits for the answer";
    back();
    runFor(1200ms);
    EXPECT_THAT(stack(), ElementsAre("rescueScreen"));
    EXPECT_NE(clock(rescue), stopped);
    runFor(1000ms);  // the skip button's own re-arm has long passed
    tap(skip);
    EXPECT_THAT(heard, ElementsAre("gameOver"));
}

TEST_F(BuySawsTest, GemsBoughtInTheShopCompleteThePurchaseWhenItCloses) {
    goTo("selectLevel");
    open();
    tap(buy);
    runFor(600ms);
    tap({290, 205});  // Yes: the shop
    runFor(600ms);
    ASSERT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "shopScreen");
    // Stands for a purchase made while the shop is open. When the shop closes, the waiting rescue
    // finds the 5 gems and spends them without another tap on the buy button, which brings the
    // wallet back to 0.
    game().wallet.addGems(5);
    back();  // the shop closed by the back key, not by its own BACK
    runFor(600ms);
    EXPECT_THAT(heard, Contains("saws for gems"));
    EXPECT_EQ(game().wallet.gems(), 0);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(BuySawsTest, AVideoPaysOneSawAndOneClosedEarlyCountsOn) {
    Group& rescue = open();
    tap(video);
    runFor(1000ms);
    ASSERT_TRUE(houseAds().showing());
    houseAds().back();  // closed before it pays
    runFor(100ms);
    // Read after the video has closed, so that a change within the next second proves the clock
    // was restarted. An unpaid video calls no hook at all.
    const std::string resumed = clock(rescue);
    runFor(1000ms);
    EXPECT_NE(clock(rescue), resumed) << "the clock runs again";
    EXPECT_THAT(heard, IsEmpty());

    // The same button must work again after the abandoned video. This time the video runs to its
    // end, and the saw comes after the resume.
    tap(video);
    runFor(3300ms);
    EXPECT_THAT(heard, ElementsAre("resume", "saw for video"));
    EXPECT_EQ(flags.back(), rescueFlags(RescueAnswer::videoPaid));
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(BuySawsTest, OfflineTheVideoButtonExplainsAndReturns) {
    Group& rescue = open();
    // The connection is cut after the rescue has opened, so the button is still offered and the
    // check happens on the tap.
    reachability->set(false);
    tap(video);
    runFor(300ms);
    EXPECT_THAT(stack(), ElementsAre("rescueScreen", "connectionErrorScreen"));
    tap(buy);  // buying waits meanwhile
    EXPECT_THAT(stack(), ElementsAre("rescueScreen", "connectionErrorScreen"));
    back();
    runFor(1500ms);
    EXPECT_THAT(stack(), ElementsAre("rescueScreen"));
    EXPECT_NE(clock(rescue), "5");
    tap(skip);
    EXPECT_THAT(heard, ElementsAre("gameOver"));
}

TEST_F(ResultsTest, TheExtraPowerIsStoredAsItOpensAndAddsOnePower) {
    game().app.todayDate = "2030-01-01";
    // Opens the spike ball alone, which makes the gift a Match and not a random choice.
    game().saves.gameData.edit().SpikeBallLocked = true;
    shown(extraPower(game(), hooks));
    EXPECT_EQ(game().saves.gameData->niceExtraPowerDate, "2030-01-01");
    tap({240, 254});
    // The second tap arrives while the popup is closing and must not add another power: "add
    // Match" is expected once.
    tap({240, 254});
    runFor(300ms);
    EXPECT_THAT(heard, ElementsAre("add Match", "resume"));
    EXPECT_EQ(flags.front(), (TurnFlags{.ExtraScreen = true}));
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(ResultsTest, TheBackKeyClosesLevelStartGiftsFromTheTop) {
    // The Match gift is opened first and so lies beneath the Big Saw. Each press of the back key
    // closes one popup and hands out its power, which gives the reverse of the opening order.
    shown(extraPowerBoost(game(), GiftPower::match, hooks));
    shown(extraPowerBoost(game(), GiftPower::bigSaw, hooks));
    back();
    runFor(300ms);
    EXPECT_THAT(heard, ElementsAre("add Big Saw"));
    back();
    runFor(300ms);
    EXPECT_THAT(heard, ElementsAre("add Big Saw", "add Match")) << "and no resume: play was never paused";
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(ResultsTest, AnOfferMeasuresByTheDeviceWhenTheServerDoesNotAnswer) {
    KpData& wallet = game().saves.kpData.edit();
    // An old server time that must not be mixed with the device's clock. Measured from here to
    // noon on the first day of 2030, 12 hours would be left over and the countdown would show
    // 43200 seconds instead of 82800.
    wallet.ExtraChanceServerTime = "2020-01-01 00:00:00";
    wallet.ExtraChanceOSTime = "2029-12-31 11:00:00";  // 25 hours before the clock
    wallet.ExtraChanceFlag = 1;
    game().app.internet = true;  // online, but the time server is unreachable
    OfferTimers timers(game());
    timers.set(dailyOffers[0]);
    EXPECT_EQ(game().saves.kpData->ExtraChanceFlag, 0) << "a day has passed";
    // 25 hours are 90000 seconds, one whole day and 3600 more, so that much of the next day is
    // already gone.
    EXPECT_EQ(timers.countdown(dailyOffers[0])->duration(), std::chrono::seconds(86400 - 3600));
    EXPECT_EQ(game().saves.kpData->ExtraChanceServerTime, "2020-01-01 00:00:00");
}

}  // namespace
}  // namespace gw::testing

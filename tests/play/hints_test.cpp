// The tutorial hints through the real level scene: which starts open one, how each closes (a tap
// once faded in, the back key, the full-screen picture of level 23, the free power of levels 8,
// 12 and 22), and that play and the suspend handler come back when it does.
#include "play/hints.h"
#include "engine/display/text.h"
#include "engine/input/input.h"
#include "launcher/camera.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "support/game_fixture.h"
#include "world/attempt.h"

#include <algorithm>

namespace gw::testing {
namespace {

using engine::Vec2;

// Every test starts a level through `play`, acts on the hint with taps or the back key, and reads
// the result from the attempt, the buttons and the sounds. `leave` returns to the menu before
// another level is started.
class HintsTest : public GameFixture {
protected:
    HintsTest() {
        provideSounds();
        launch();
        game().consent.decline(game());
        runFor(100ms);
    }
    // Level n through the real scene, on a small level of our own: a launcher, two saws and two
    // zombies, whatever its number.
    Level& play(int n) {
        // The file is rewritten at each call, and the temporary stream closes at the end of its
        // statement, so the level is complete on disk before it is started.
        fs::create_directories(ownResources / "levels");
        std::ofstream(ownResources / ("levels/level-" + std::to_string(n) + ".txt"))
            << R"({"arrow": {"x": -374, "y": 60}, "totalSaw": 2, "sawOrder": [1, 1], "minimumSaw": 1,
                  "zombie": [{"type": "normal", "x": 100, "y": 50}, {"type": "normal", "x": 300, "y": 50}]})";
        // An empty result means that the level was accepted.
        EXPECT_EQ(runtime().scriptHooks().startLevel(n), std::nullopt);
        runUntilScene("level");
        // Drops the sounds of launching and changing scenes, so that a test counts only what it
        // causes itself. The level returned below belongs to the running scene: the reference must
        // not be used after `leave`.
        audio().takeStarted();
        return *run->app.levelPlay().level();
    }
    void leave() {
        runtime().scenes().gotoScene("menu");
        runUntilScene("menu");
    }
    // Looked up afresh at each call, so it gives null as soon as the hint has closed.
    engine::Group* hint() { return game().popups.find("intructionsGroup").get(); }
    // Collects the texts directly in the hint's group in child order, and comes back empty when no
    // hint is open.
    std::vector<std::string> hintLines() {
        std::vector<std::string> lines;
        if (engine::Group* group = hint())
            for (int i = 0; i < group->numChildren(); ++i)
                if (auto* text = dynamic_cast<engine::Text*>(&group->child(i))) lines.push_back(text->text());
        return lines;
    }
    // Press and release each get a tick of their own, so the game handles them as two separate
    // events.
    void tap(Vec2 at) {
        runtime().touch(engine::TouchPhase::Began, 0, at);
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, at);
        tick();
    }
    void backKey() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        tick();
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    // Taking the names also clears them, so each call counts only what has started since the last
    // one.
    int started(std::string_view sound) {
        const auto names = audio().takeStarted();
        return static_cast<int>(std::count(names.begin(), names.end(), std::string(sound)));
    }
};

TEST_F(HintsTest, LevelOneOpensItsHintAtEveryStartAndATapClosesItOnlyOnceFadedIn) {
    // The second round shows that closing the hint is not remembered: it opens again at the next
    // start.
    for (int start = 0; start < 2; ++start) {
        Level& level = play(1);
        ASSERT_TRUE(hint());
        EXPECT_EQ(hintLines(), (std::vector<std::string>{"Drag Back Saw & Release", "To Kill Zombies."}));
        EXPECT_TRUE(level.attempt().pauseFlag);
        EXPECT_FALSE(level.buttons().listensForSuspend());

        // Too early: this tap must leave the hint open. The wait that follows lets the fade
        // finish, and then the same tap closes it.
        tap({240, 160});  // still fading in
        EXPECT_TRUE(hint());
        runFor(2100ms);
        // The view is put at the far right first, otherwise the pan back to the launcher could not
        // be told from a view that never moved.
        level.camera().moveTo(level.camera().rightEdgeX());
        // Called only to drop the earlier sounds, with its count ignored. The next call then
        // covers the closing tap alone.
        started("");
        tap({240, 160});
        EXPECT_FALSE(hint());
        EXPECT_FALSE(level.attempt().pauseFlag);
        EXPECT_TRUE(level.buttons().listensForSuspend());
        EXPECT_EQ(started("sounds/MainButton.mp3"), 1);
        runFor(450ms);
        EXPECT_FLOAT_EQ(level.world().x(), level.camera().leftEdgeX());  // back to the launcher
        leave();
    }
}

TEST_F(HintsTest, EveryOtherHintLevelShowsItsLinesAndTheBackKeyClosesItWithoutPanOrSound) {
    struct Case {
        int level;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {9, {"Shoot Shield Zombies", "Twice To Kill."}},
        {13, {"Aim & Shoot Exploding", "Saw For Maximum Damage."}},
        {16, {"Shoot At Switch To Open", "Walled Barrier."}},
        {17, {"Shoot Hammer At Ice Zombies", "To Break Layer."}},
        {23, {"Powers Purchased", "Must Be Used Within Same Level"}},
        {27, {"Weapon Switches Direction When", "Passing Thru Snake Based On Tongue."}},
        {30, {"Shoot Infected Zombies First!", "Before They Spread & Create", "Other Powerful Zombies."}},
        {32, {"Kill Fortune Zombie &", "Get Surprise Weapon."}},
        {34, {"Shoot Zombie Frog First Since", "It Shoots Down Saws."}},
        {36, {"Shoot At Flip Switch", "To Move Zombies."}},
        {38, {"Boss Zombie Gets Stronger", "When Eating Chicken Wings."}},
        {40, {"Angels Are Our Friends,", "Do Not Shoot At Them."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level& level = play(c.level);
        ASSERT_TRUE(hint());
        EXPECT_EQ(hintLines(), c.lines);
        runFor(2100ms);
        // Noted before the key is pressed and compared after the 450 ms in which level 1 pans
        // back, to show that the view stays where it was.
        const float x = level.world().x();
        started("");
        backKey();
        EXPECT_FALSE(hint());
        EXPECT_FALSE(level.attempt().pauseFlag);
        EXPECT_TRUE(level.buttons().listensForSuspend());
        EXPECT_EQ(started("sounds/MainButton.mp3"), 0);
        runFor(450ms);
        EXPECT_FLOAT_EQ(level.world().x(), x);
        leave();
    }
}

TEST_F(HintsTest, LevelFiveShowsItsHintOnlyAtTheStartThatUnlocksTheNormalSaw) {
    // The hint depends on this flag and not on the level number alone. With the flag cleared, the
    // first start of level 5 shows the hint.
    game().saves.gameData.edit().normalLocked = false;  // known, and not reached yet
    play(5);
    EXPECT_EQ(hintLines(), (std::vector<std::string>{"Saw Unlocked, Use Normal ", "Saw To Help Beat Level"}));
    backKey();
    leave();
    // The same level again, with nothing reset: the first start has used up the unlocking, so
    // there is no hint and the suspend handler listens at once.
    Level& again = play(5);
    EXPECT_FALSE(hint());
    EXPECT_TRUE(again.buttons().listensForSuspend());
}

TEST_F(HintsTest, LevelsWithoutAHintListenForSuspendAtOnce) {
    // No popup and no pause, so there is nothing to close before the suspend handler is switched
    // on.
    for (int n : {2, 4, 25, 41}) {
        SCOPED_TRACE(n);
        Level& level = play(n);
        EXPECT_FALSE(hint());
        EXPECT_FALSE(level.attempt().pauseFlag);
        EXPECT_TRUE(level.buttons().listensForSuspend());
        leave();
    }
}

TEST_F(HintsTest, LevelTwentyThreeClosesByATapOnItsPictureEvenWhileFadingIn) {
    Level& level = play(23);
    ASSERT_TRUE(hint());
    // Sent right after the start, without the 2.1 s wait. At this point a tap on the hint of level
    // 1 would be ignored.
    tap({400, 60});
    EXPECT_FALSE(hint());
    EXPECT_FALSE(level.attempt().pauseFlag);
    EXPECT_TRUE(level.buttons().listensForSuspend());
    EXPECT_EQ(started("sounds/MainButton.mp3"), 1);
}

TEST_F(HintsTest, TheFreePowerHintsCloseOnlyByTheirPictureAndSelectThePower) {
    struct Case {
        int level;
        SawKind kind;
        Vec2 button;
    };
    for (const Case c : {Case{8, SawKind::spike, {92, 302}}, Case{12, SawKind::bigSaw, {138, 302}}}) {
        SCOPED_TRACE(c.level);
        Level& level = play(c.level);
        ASSERT_TRUE(hint());
        // The amount is set by hand, so that the selection checked below has a known length.
        level.attempt().powers.of(c.kind) = 3;
        // The gift popup may or may not be open here. It is closed if it is, so that the taps
        // reach the hint.
        if (auto gift = game().popups.find("extraPower")) game().popups.close(*gift);  // confirmed elsewhere
        // Waiting out the fade matters for the next check: the tap beside the picture has to be
        // refused for its place and not for coming too early.
        runFor(2100ms);
        tap({400, 60});  // anywhere else is swallowed
        EXPECT_TRUE(hint());
        EXPECT_TRUE(level.attempt().pauseFlag);
        started("");
        tap(c.button);
        EXPECT_FALSE(hint());
        EXPECT_EQ(started("sounds/PowerSelection.mp3"), 1);
        EXPECT_EQ(level.attempt().saws.selected(), c.kind);
        // All three powers are put into the selection at once. The round brackets make a vector of
        // three equal entries, where braces would list the values 3 and the kind.
        EXPECT_EQ(level.attempt().saws.selection(), std::vector<SawKind>(3, c.kind));
        EXPECT_FALSE(level.attempt().pauseFlag);
        EXPECT_TRUE(level.buttons().listensForSuspend());
        leave();
    }
}

TEST_F(HintsTest, LevelTwentyTwoHandsOverAFreeSkipThatSweepsAndWinsWithPlayGoingOn) {
    Level& level = play(22);
    ASSERT_TRUE(hint());
    EXPECT_EQ(hintLines(), (std::vector<std::string>{"Skip Power", "Skip The Level."}));
    level.attempt().powers.skip = 1;
    if (auto gift = game().popups.find("extraPower")) game().popups.close(*gift);
    started("");
    // Read before the tap, because the tap itself runs two ticks and the times below are counted
    // from the moment it begins.
    const auto tapped = runtime().scheduler().now();
    tap({184, 302});  // at once: the picture takes taps while the hint fades in
    EXPECT_FALSE(hint());
    EXPECT_EQ(started("sounds/PowerSelection.mp3"), 0);
    EXPECT_EQ(level.attempt().saws.selected(), SawKind::skip);
    // The one skip is spent by the tap, not when the sweep ends.
    EXPECT_EQ(level.attempt().powers.skip, 0);
    EXPECT_FALSE(level.attempt().pauseFlag);
    // Play is running again but the suspend handler is still off. It stays off for the sweep,
    // which is why the back key below cannot pause the game.
    EXPECT_FALSE(level.buttons().listensForSuspend());
    backKey();  // swallowed while the sweep runs
    EXPECT_FALSE(level.attempt().pauseFlag);
    while (runtime().scheduler().now() - tapped < 9500ms) tick();
    // The win is pinned between 9.5 and 9.7 s after the tap: undecided here, decided at the next
    // check, without a single saw having been fired.
    EXPECT_FALSE(level.decided());
    while (runtime().scheduler().now() - tapped < 9700ms) tick();
    EXPECT_TRUE(level.decided());  // won by the sweep alone: both zombies are gone
    runFor(1200ms);
    // The result screen follows the decision after a delay, which the 1.2 s before this covers.
    EXPECT_EQ(game().popups.top(), "levelCompScreen");
}

TEST_F(HintsTest, LeavingInTheMiddleOfTheFreeSkipWinsNothingLater) {
    Level& level = play(22);
    level.attempt().powers.skip = 1;
    tap({184, 302});
    // About halfway through a sweep that would win at some 9.6 s.
    runFor(5000ms);  // crossing
    leave();
    // This brings the time since the tap to more than 13 s, well past the moment of the win. A
    // timer that had outlived the scene would have fired by now and left a score, a star or a
    // popup behind.
    runFor(8000ms);
    EXPECT_EQ(game().db.level(22).value().levelScore, 0);
    EXPECT_EQ(game().db.level(22).value().totalStar, 0);
    EXPECT_TRUE(game().popups.empty());
}

}  // namespace
}  // namespace gw::testing

// The launcher in a real level, by real touches: a shot kills along its line and the launcher
// comes back, the saws used are exactly those fired, running out of saws ends the attempt, and
// leaving mid-flight leaves nothing behind.
#include "launcher/arrow.h"
#include "launcher/launcher.h"
#include "play/level.h"
#include "support/game_fixture.h"
#include "support/launcher_finger.h"
#include "world/attempt.h"

#include <fmt/format.h>

namespace gw::testing {
namespace {

using engine::Vec2;

// The launcher's saw starts at (-354, 61) and a flat pull sends it slightly downwards, into the
// first zombie; the second stands far above that line.
constexpr std::string_view kLine = R"({"arrow": {"x": -374, "y": 0}, "totalSaw": 2, "sawOrder": [1, 1],
    "minimumSaw": 1, "zombie": [{"type": "normal", "x": -150, "y": 120}, {"type": "normal", "x": 300, "y": -250}]})";

class LauncherPlayTest : public GameFixture {
protected:
    LauncherFinger finger{[this]() -> engine::Runtime& { return runtime(); },
                          [this] { return runtime().scriptHooks().launcherGrip(); }};

    LauncherPlayTest() {
        provideSounds();
        launch();
        game().consent.decline(game());
    }
    void startLevel(int number, int highest, std::string_view text = kLine) {
        fs::create_directories(ownResources / "levels");
        std::ofstream(ownResources / fmt::format("levels/level-{}.txt", number)) << text;
        game().saves.levelData.edit().level = {highest, 0, 0, 0};
        ASSERT_EQ(runtime().scriptHooks().startLevel(number), std::nullopt);
        runUntilScene("level");
        ASSERT_TRUE(finger.waitForGrip());
    }
    Level& level() { return *run->app.levelPlay().level(); }
    Attempt& attempt() { return level().attempt(); }
};

TEST_F(LauncherPlayTest, AShotKillsOnItsLineSpendsOneSawAndTheLauncherComesBack) {
    startLevel(7, 8);
    ASSERT_TRUE(finger.shoot({-95, 0}));
    EXPECT_EQ(attempt().saws.attempts(), 2);
    EXPECT_EQ(attempt().saws.usedSawCount(), 1);
    runFor(1500ms);
    EXPECT_EQ(attempt().kills.left(), 1);
    ASSERT_TRUE(finger.waitForGrip());
    EXPECT_EQ(level().arrow().current()->sawType(), SawKind::normal);
    EXPECT_FALSE(level().decided());
}

// After a shot the camera stays where the saw took it, so the finger goes down on a holder near the
// screen's edge. The camera comes to the launcher while the finger holds still, the holder then
// follows the finger's point in the world, and a long pull from the holder's new place on the screen
// fires.
TEST_F(LauncherPlayTest, APullAfterTheCameraCameBackUnderTheFingerFires) {
    constexpr std::string_view kTilted = R"({"arrow": {"x": -374, "y": -100, "rotation": -30},
        "totalSaw": 3, "sawOrder": [1, 1, 1], "minimumSaw": 1, "zombie": [{"type": "normal", "x": 460, "y": -290}]})";
    startLevel(7, 8, kTilted);
    ASSERT_TRUE(finger.shoot({-70, 30}));
    ASSERT_TRUE(finger.waitForGrip());  // at once: the camera is still where the saw took it
    const auto before = runtime().scriptHooks().launcherGrip();
    finger.touch(engine::TouchPhase::Began, before->holder);
    ASSERT_TRUE(finger.waitForGrip());  // once the camera has come
    const auto after = runtime().scriptHooks().launcherGrip();
    EXPECT_GT(after->holder.x, before->holder.x + 20) << "the world moved right under the finger";
    const Vec2 to = after->holder + Vec2{-80, 60} * after->stagePointsPerWorldPoint;
    ASSERT_GE(to.x, 0) << "the pull stays on the screen";
    // The finger goes after the holder, as a player's does, and pulls from there.
    for (int i = 1; i <= 5; ++i)
        finger.touch(engine::TouchPhase::Moved,
                     before->holder + (after->holder - before->holder) * (static_cast<float>(i) / 5));
    for (int i = 1; i <= 10; ++i)
        finger.touch(engine::TouchPhase::Moved,
                     after->holder + (to - after->holder) * (static_cast<float>(i) / 10));
    finger.touch(engine::TouchPhase::Ended, to);
    EXPECT_EQ(attempt().shotsFired, 2);
    EXPECT_EQ(attempt().saws.usedSawCount(), 2);
}

TEST_F(LauncherPlayTest, RunningOutOfSawsLosesOnceAllRests) {
    startLevel(3, 4);
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(finger.waitForGrip()) << shot;
        ASSERT_TRUE(finger.shoot({-25, 65})) << shot;  // steeply up, and down behind the launcher
    }
    EXPECT_EQ(attempt().saws.attempts(), 0);
    EXPECT_EQ(attempt().saws.usedSawCount(), 3);
    EXPECT_FALSE(level().arrow().hasLauncher());
    for (int i = 0; i < 900 && game().popups.top() != "levelFailScreen"; ++i) tick();
    EXPECT_EQ(game().popups.top(), "levelFailScreen");
    EXPECT_EQ(game().app.retrylevelCnt, 0);  // an easy player is not counted
}

TEST_F(LauncherPlayTest, LeavingMidFlightLeavesNothingForTheNextAttempt) {
    startLevel(7, 8);
    ASSERT_TRUE(finger.shoot({-95, 0}));
    runFor(100ms);
    level().leave(LevelExit::retry);
    runUntilScene("boost");
    runFor(5000ms);
    EXPECT_EQ(game().popups.top(), std::nullopt);
    startLevel(7, 8);
    EXPECT_EQ(attempt().saws.attempts(), 3);
    runFor(5000ms);
    EXPECT_FALSE(level().decided());
    EXPECT_TRUE(finger.shoot({-95, 0}));
}

}  // namespace
}  // namespace gw::testing

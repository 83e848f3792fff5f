// The launcher's build and aim: its layouts, the trajectory preview's numbers, and pulls made by
// real touches: what a release fires, cancels or books.
#include "launcher/aim.h"
#include "launcher/firing.h"
#include "launcher/trajectory.h"
#include "support/arrow_fixture.h"

namespace gw::testing {
namespace {

using engine::TouchPhase;
using engine::Vec2;

TEST(TrajectoryTest, PointsFollowTheDraggedParabolaUpToTwiceTheFlightTime) {
    TrajectoryLib lib;
    const auto t = lib.calcTrajectoryPoints(65, 30, 0.3f, 2);
    EXPECT_NEAR(lib.drag(), -4.2f, 1e-5);
    EXPECT_NEAR(t.shape.flightTime, 2 * 65 * 0.5f / 9.8f, 1e-4);
    ASSERT_EQ(t.points.size(), 45u);  // t = 0 to 13.2 in steps of 0.3, within 2 x 6.63
    const TrajectoryPoint& p = t.points[8];
    // The horizontal speed grows with time, because the negative drag is subtracted. Point 8 lies
    // at t = 8 x 0.3 = 2.4, so vx = 56.29 + 10.08 = 66.37 and x is about 159.3, while y = 78 -
    // 28.22 = 49.78.
    const float vx = 65 * std::cos(engine::toRadians(30)) + 4.2f * 2.4f;
    EXPECT_NEAR(p.x, vx * 2.4f, 1e-3);
    EXPECT_NEAR(p.y, 32.5f * 2.4f - 4.9f * 2.4f * 2.4f, 1e-3);
    // This field carries a factor of 19 that y does not: 32.5 - 23.52 = 8.98, times 19, gives
    // about 170.6.
    EXPECT_NEAR(p.velocityy, 19 * (32.5f - 9.8f * 2.4f), 1e-3);
    // A flat shot has no flight time: a single point.
    EXPECT_EQ(lib.calcTrajectoryPoints(65, 0, 0.3f, 2).points.size(), 1u);
    // A missing second point counts as no distance, so a caller with no earlier point to measure
    // from gets 0.
    EXPECT_EQ(distancePoints(Vec2{0, 0}, std::nullopt), 0);
}

TEST(TrajectoryTest, DotColoursGoFromGreenToRedWithTheSpacing) {
    EXPECT_EQ(previewColour(14.9f).fill, engine::Color::rgb255(15, 194, 6));
    // Each limit belongs to the next colour: 14.9 is still green, exactly 15 is already yellow and
    // exactly 20 is already red.
    EXPECT_EQ(previewColour(15).fill, engine::Color::rgb255(255, 241, 0));
    EXPECT_EQ(previewColour(20).fill, engine::Color::rgb255(155, 0, 0));
}

TEST(AimValuesTest, TiltedLaunchersBendThePreviewButNotTheShot) {
    struct Case {
        int layout;
        float angle, preview;
    };
    // Layout 0 keeps the angle as it is. Layout 1 lowers 10 to 5 and -5 to -20 but leaves 40
    // alone, and layout 2 lowers 0 to -30 but leaves 30 alone. The angle of the shot itself must
    // come back unchanged in all six cases.
    for (const Case& c : {Case{0, 10, 10}, Case{1, 10, 5}, Case{1, -5, -20}, Case{1, 40, 40}, Case{2, 30, 30},
                          Case{2, 0, -30}}) {
        const Vec2 rest{0, 0};
        const float r = engine::toRadians(c.angle);
        // y grows downwards, so an upward shot needs the holder below rest: at 10 degrees it sits
        // at about (-98.5, 17.4), and the line from there to rest climbs at 10 degrees.
        const Vec2 holder{-100 * std::cos(r), 100 * std::sin(r)};  // pulled away from the shot
        const AimValues aim = aimValues(holder, rest, c.layout);
        EXPECT_NEAR(aim.angle, c.angle, 1e-3) << c.layout << " " << c.angle;
        EXPECT_NEAR(aim.previewAngle, c.preview, 1e-3) << c.layout << " " << c.angle;
    }
    // Both ends of the window are exclusive, so -10 and 80 themselves cancel a shot. The aiming
    // area works the same way at its right edge: 478 is out, 477.9 is in.
    EXPECT_FALSE(insideFiringWindow(-10));
    EXPECT_FALSE(insideFiringWindow(80));
    EXPECT_TRUE(insideFiringWindow(79.9f));
    EXPECT_FALSE(insideAimingArea({478, 0}));
    EXPECT_TRUE(insideAimingArea({477.9f, -289.9f}));
}

class LauncherTest : public LevelFixture {
protected:
    // The world takes ownership, and the caller gets a plain reference that lasts only as long as
    // the world keeps the launcher. Every call adds another launcher at the same position without
    // removing the earlier ones, so a test can compare several side by side.
    Launcher& build(float rotation, SawKind kind = SawKind::normal, int level = 7) {
        return world->insert(std::make_unique<Launcher>(
            runtime().display(),
            LauncherPlan{.record = {.position = {-400, 90}, .rotation = rotation, .extra = {}},
                         .kind = kind,
                         .added = {},
                         .listKind = {},
                         .level = level,
                         .tunnel = 1}));
    }
};

TEST_F(LauncherTest, TheTiltChoosesTheLayoutAndTurnsEveryPart) {
    auto& upright = build(-20);
    // The layout number does not rise with the tilt: -20 gives 0, -15 gives 1 and -30 gives 2.
    EXPECT_EQ(upright.layout(), 0);
    EXPECT_EQ(upright.holder().rotation(), -20);
    EXPECT_EQ(upright.restPoint(), (Vec2{-380, 126}));
    EXPECT_EQ(build(-15).layout(), 1);
    auto& steep = build(-30, SawKind::bigSaw);
    EXPECT_EQ(steep.layout(), 2);
    // The big saw starts from its picture's centre, 22.5 below its top; others 25 below the holder's.
    EXPECT_NEAR(steep.spawnPoint().x, -400 + 41.55f, 1e-3);
    // The picture's top is offset by (41.55, 24.57) from the launcher's position, so the big saw
    // starts at (-358.45, 137.07).
    EXPECT_NEAR(steep.spawnPoint().y, 90 + 24.57f + 22.5f, 1e-3);
    EXPECT_EQ(upright.spawnPoint(), (Vec2{-380, 151}));
    // The holder lies over the big saw's picture.
    EXPECT_GT(steep.indexOf(steep.holder()), steep.indexOf(steep.sawPicture()));
    EXPECT_LT(upright.indexOf(upright.holder()), upright.indexOf(upright.sawPicture()));
}

TEST_F(LauncherTest, SpikeAndBigSawHaveNoClampsAndLevelsOneTwoAndTwentyFiveCarryGuideDots) {
    // Clamps are recognised by their picture's path and counted only while their alpha is above 0,
    // so a clamp that is present but fully transparent counts as absent. Only direct children of
    // the launcher are looked at.
    auto clampsShown = [](const Launcher& l) {
        int shown = 0;
        for (int i = 0; i < l.numChildren(); ++i) {
            const auto* image = dynamic_cast<const engine::Image*>(&l.child(i));
            if (image && image->path().find("clamp") != std::string::npos && image->alpha() > 0) ++shown;
        }
        return shown;
    };
    EXPECT_EQ(clampsShown(build(0, SawKind::normal)), 2);
    EXPECT_EQ(clampsShown(build(0, SawKind::spike)), 0);
    EXPECT_EQ(clampsShown(build(0, SawKind::bigSaw)), 0);
    for (auto [lvl, dots] : {std::pair{1, 5}, std::pair{2, 10}, std::pair{25, 5}, std::pair{3, 0}})
        EXPECT_EQ(build(0, SawKind::normal, lvl).guideDots(), dots) << lvl;
}

class AimTest : public ArrowFixture {};

TEST_F(AimTest, APullFiresTheSawWithAForceThatGrowsWithThePull) {
    // Two saws are needed here: one to fire and one to give the next launcher something to hold.
    // The shot then takes attempts() from 2 to 1.
    begin({SawKind::normal, SawKind::normal});
    // This pointer is read again after the shot, so the test relies on the fired launcher being
    // hidden and not destroyed.
    Launcher* first = arrow->current();
    ASSERT_TRUE(first);
    grabAndPull({-90, 0});
    EXPECT_TRUE(attempt->focusFlag);
    EXPECT_TRUE(attempt->swipeFlag);
    // Rest is at (-380, 126), so a pull of 90 to the left puts the holder at x = -470 and leaves
    // its height alone.
    EXPECT_NEAR(first->holder().x(), -470, 1e-3);
    EXPECT_NEAR(first->holder().y(), 126, 1e-3);
    release();
    // 90 straight to the left of rest: (1980, 475), from the holder's centre 25 below its top,
    // which one step turns into this velocity (2200 would give 615.5).
    EXPECT_EQ(launchForce({-380, 151}, {-470, 126}), (Vec2{1980, 475}));
    Saw* saw = flyingSaw();
    ASSERT_TRUE(saw);
    const Vec2 v = engine::PhysicsWorld::bodyOf(*saw)->linearVelocity();
    // Velocity scales with the force: 1980 / 2200 = 0.9, and 0.9 x 615.5 is about 554.
    EXPECT_NEAR(v.x, 615.5f * 0.9f, 0.5f);
    EXPECT_NEAR(v.y, 136.3f, 0.5f);
    EXPECT_EQ(attempt->saws.attempts(), 1);
    EXPECT_EQ(attempt->saws.usedSawCount(), 1);
    EXPECT_EQ(trayChanges, 1);  // the HUD hears of the shot once
    EXPECT_FALSE(attempt->focusFlag);
    EXPECT_FALSE(attempt->swipeFlag);
    // The next launcher is there at once, its saw hidden until the shot is over.
    ASSERT_TRUE(arrow->current());
    EXPECT_NE(arrow->current(), first);
    EXPECT_FALSE(arrow->current()->sawPicture().isVisible());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(arrow->grip());
    EXPECT_TRUE(runUntilArmed());
}

TEST_F(AimTest, ThePreviewFollowsEveryMoveWithAtMostNineDots) {
    begin({SawKind::normal, SawKind::normal});
    grabAndPull({-60, 40});
    // The preview has no name to look up, so it is found by its shape: a group whose first child
    // is a circle. Searching from the last child backwards finds the one nearest the front. The
    // cast on the final null keeps both returns of the same type, which a lambda with a deduced
    // return type needs.
    auto dots = [this] {
        for (int i = world->numChildren() - 1; i >= 0; --i)
            if (auto* g = dynamic_cast<engine::Group*>(&world->child(i));
                g && g->numChildren() > 0 && dynamic_cast<engine::Circle*>(&g->child(0)))
                return g;
        return static_cast<engine::Group*>(nullptr);
    };
    engine::Group* before = dots();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->numChildren(), 9);
    EXPECT_EQ(dynamic_cast<engine::Circle&>(before->child(2)).radius(), 6);
    finger.touch(TouchPhase::Moved, arrow->grip()->holder + Vec2{-40, 8});
    // The old group is compared by address only and must not be read here, since the move has
    // replaced it.
    EXPECT_NE(dots(), before);  // drawn anew
    EXPECT_EQ(world->child(world->numChildren() - 1).isVisible(), true);
}

TEST_F(AimTest, AReleaseOutsideTheWindowCancelsAndLeavesTheFocusFlag) {
    begin({SawKind::normal, SawKind::normal});
    Launcher* launcher = arrow->current();
    shoot({60, 0});  // pulled to the right: the shot would go backwards
    EXPECT_FALSE(flyingSaw());
    // A cancelled pull costs no saw: both are still there, and the grip below stays so that the
    // player can pull again.
    EXPECT_EQ(attempt->saws.attempts(), 2);
    EXPECT_EQ(launcher->holder().position(), launcher->restPoint());
    EXPECT_TRUE(attempt->focusFlag);  // kept until a shot is fired
    EXPECT_FALSE(arrow->aiming());
    EXPECT_TRUE(arrow->grip());
}

TEST_F(AimTest, AnAimThatTheLevelBlocksMeanwhileEndsAtRestWithoutAShot) {
    begin({SawKind::normal, SawKind::normal});
    Launcher* launcher = arrow->current();
    grabAndPull({-80, 30});
    // The flag is raised between pull and release, so the block has to be noticed at the release
    // and not only when the aim begins. Firing the same pull once the flag is down shows that the
    // ended aim left nothing stuck.
    attempt->arrowActive = true;  // the last enemy died: the win countdown runs
    release();
    EXPECT_FALSE(flyingSaw());
    EXPECT_FALSE(arrow->aiming());
    EXPECT_EQ(launcher->holder().position(), launcher->restPoint());
    attempt->arrowActive = false;
    shoot({-80, 30});
    EXPECT_TRUE(flyingSaw());
}

TEST_F(AimTest, SlidingOutOfTheAreaExplainsOnceModallyThenByBanner) {
    begin({SawKind::normal, SawKind::normal});
    game().saves.gameData.edit().instForSlideShown.reset();
    const std::size_t popupsBefore = game().popups.names().size();
    // An ASSERT returns from the function it stands in, which must return void, so a missing grip
    // ends only this lambda and not the test.
    auto slideOut = [this] {
        auto grip = arrow->grip();
        ASSERT_TRUE(grip);
        touch(TouchPhase::Began, grip->holder);
        runFor(500ms);
        touch(TouchPhase::Moved, {1, grip->holder.y});  // far beyond the world's left edge
        touch(TouchPhase::Ended, {1, grip->holder.y});
    };
    slideOut();
    EXPECT_TRUE(attempt->pauseFlag);
    EXPECT_EQ(game().popups.names().size(), popupsBefore + 1);
    EXPECT_TRUE(game().saves.gameData->instForSlideShown.value_or(false));
    EXPECT_FALSE(flyingSaw());
    // Lowering the flag by hand stands for the player closing the popup. The second slide must
    // then neither raise it again nor open another popup, because the saved instForSlideShown is
    // now set.
    attempt->pauseFlag = false;
    slideOut();
    EXPECT_FALSE(attempt->pauseFlag);
    EXPECT_EQ(game().popups.names().size(), popupsBefore + 1);
}

TEST_F(AimTest, OnlyTheFirstShotOfAPayingAttemptTakesAnEnergyPoint) {
    struct Case {
        LevelPlace place;
        int taken;
    };
    // The second and third cases play the same level 3 and differ only in the highest unlocked
    // level: at 5 the attempt is free, at 6 it costs a point.
    for (const Case& c :
         {Case{{.level = 7, .highestUnlockedLevel = 10}, 1}, Case{{.level = 3, .highestUnlockedLevel = 5}, 0},
          Case{{.level = 3, .highestUnlockedLevel = 6}, 1}}) {
        begin({SawKind::normal, SawKind::normal, SawKind::normal}, c.place);
        // Read after begin, so that only the shots count. The difference spans both of them, so a
        // total of 1 means that the second shot took nothing.
        const int before = game().wallet.energy();
        shoot({-80, 20});
        ASSERT_TRUE(runUntilArmed());
        shoot({-80, 20});
        EXPECT_EQ(before - game().wallet.energy(), c.taken)
            << c.place.level << "/" << c.place.highestUnlockedLevel;
    }
}

}  // namespace
}  // namespace gw::testing

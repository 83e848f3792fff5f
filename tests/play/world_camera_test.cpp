// The world camera in a running level: the opening pan, swipes to either edge, and the times
// when swipes are not heard.
#include "play/world_camera.h"
#include "launcher/camera.h"
#include "support/play_fixture.h"

namespace gw::testing {
namespace {

constexpr engine::Vec2 middle{240, 160};

class WorldCameraTest : public PlayFixture {
protected:
    float worldX() { return level->world().x(); }
    void settle() { runFor(600ms); }
};

TEST_F(WorldCameraTest, TheOpeningPanReachesTheLeftEdgeAfterASecond) {
    // Level 36 keeps the middle of the world in view; at zoom 0.5 (level 12) both edges lie at 240.
    for (const auto& [number, after] : {std::pair{20, 264.f}, {36, 240.f}, {12, 240.f}}) {
        SCOPED_TRACE(number);
        startLevel(number);
        EXPECT_FLOAT_EQ(worldX(), 240);
        runFor(1600ms);
        EXPECT_NEAR(worldX(), after, 0.01f);
        EXPECT_TRUE(level->worldCamera().listening());
    }
}

TEST_F(WorldCameraTest, SwipesOfMoreThanTwentyPointsPanToTheFarEdge) {
    startLevel(20);
    runFor(1700ms);
    ASSERT_NEAR(worldX(), 264, 0.01f);
    swipe(middle, -20);
    settle();
    EXPECT_NEAR(worldX(), 264, 0.01f);
    EXPECT_TRUE(attempt().swipeFlag);
    swipe(middle, -21);
    EXPECT_FALSE(level->worldCamera().listening());
    swipe(middle, 60);  // during the pan: not heard
    settle();
    EXPECT_NEAR(worldX(), 216, 0.01f);
    EXPECT_TRUE(level->worldCamera().listening());
    swipe(middle, 25);
    settle();
    EXPECT_NEAR(worldX(), 264, 0.01f);
}

TEST_F(WorldCameraTest, NoSwipeWhileAimingOrOnceDecided) {
    startLevel(20);
    runFor(1700ms);
    attempt().focusFlag = true;
    swipe(middle, -60);
    settle();
    EXPECT_NEAR(worldX(), 264, 0.01f);
    attempt().focusFlag = false;

    swipe(middle, -60);
    attempt().gameOverFlag = true;  // an angel was hit during the pan
    settle();
    EXPECT_NEAR(worldX(), 216, 0.01f);
    EXPECT_FALSE(level->worldCamera().listening());
}

}  // namespace
}  // namespace gw::testing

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
    struct Case {
        int level;
        float before, after;
    };
    for (const Case& c : {Case{20, 240, 264}, Case{36, 240, 240}, Case{12, 240, 240}}) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        if (c.level == 12) level->world().setScale(0.5f);  // the whole world fits the stage
        runFor(900ms);
        EXPECT_FLOAT_EQ(worldX(), c.before);
        runFor(500ms);
        EXPECT_NEAR(worldX(), c.after, 0.01f);
        runFor(200ms);
        EXPECT_TRUE(level->worldCamera().listening());
        swipe(middle, -60);  // at zoom 0.5 both edges lie at 240
        settle();
        if (c.level == 12) {
            EXPECT_NEAR(worldX(), 240, 0.01f);
        }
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

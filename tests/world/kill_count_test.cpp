#include "world/kill_count.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(KillCountTest, CombosPayFromTheSecondKillOfAShotAndTheLastKillWins) {
    KillCount kills(4);
    EXPECT_EQ(kills.kill(), 0);
    EXPECT_EQ(kills.kill(), 2);
    EXPECT_EQ(kills.kill(), 3);  // one shot's three kills: 2 + 3 points of combo
    kills.newShot();
    EXPECT_FALSE(kills.won(false));
    EXPECT_EQ(kills.kill(), 0);
    EXPECT_EQ(kills.left(), 0);
    EXPECT_EQ(kills.total(), 4);
    // Whatever the out-of-shots check had begun, no enemy left wins, unless an angel was hit.
    EXPECT_TRUE(kills.won(false));
    EXPECT_FALSE(kills.won(true));
    EXPECT_TRUE(KillCount(0).won(false)) << "a level with no enemy is won, not rescued";
}

}  // namespace
}  // namespace gw

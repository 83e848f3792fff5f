/*
 * Checks the two figures of tallyLevel, the enemies to kill and the highest possible score,
 * against sums worked out by hand. One test patches short lists into the base level and tallies
 * each patch by itself, the other tallies a level that has every kind at once. Both go through
 * LevelFile::parse, so the tally works on a level as the parser delivers it.
 */
#include "world/level_tally.h"

#include "world/level_fixtures.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using nlohmann::json;

LevelTally tallyOf(const json& patch) {
    json file = testing::baseLevel();
    // A merge patch joins objects key by key but replaces an array whole, so a patch's "zombie"
    // list takes the place of the empty one, while keys it leaves out stay valid.
    file.merge_patch(patch);
    auto level = LevelFile::parse(file.dump(), "level");
    if (!level) throw std::runtime_error(level.error());
    return tallyLevel(*level);
}

TEST(LevelTallyTest, CountsOnlyTheEnemiesThatAreBuiltAndEveryWeight) {
    struct Case {
        const char* what;
        const char* patch;
        int enemies;
        int maxPossibleScore;
    };
    const Case cases[] = {
        // 25 + 2, 500, 75 + 3: angels weigh 500 but move no combo and need no kill.
        {"normal, angel, shield",
         R"({"zombie": [{"type": "normal"}, {"type": "angel"}, {"type": "shield"}]})", 2, 605},
        {"angel, normal, shield",
         R"({"zombie": [{"type": "angel"}, {"type": "normal"}, {"type": "shield"}]})", 2, 605},
        {"an unknown type",
         R"({"zombie": [{"type": "zombie"}, {"type": "ghost", "draggerX": 1, "draggerY": 1}]})", 1, 202},
        {"riders of two paths",
         R"({"movingZombiePath": [
             {"xPos": [0, 200, 200, 0, 0], "yPos": [0, 0, 200, 200, 100], "data1": [1, 2, 3]},
             {"xPos": [0, 200, 200, 0, 0], "yPos": [0, 0, 200, 200, 100], "data1": []}]})",
         3, 170},
        {"an angel rider and an unknown code",
         R"({"movingZombiePath": [{"xPos": [0, 200, 200, 0, 0], "yPos": [0, 0, 200, 200, 100], "data1": [6, 8, 9]}]})",
         1, 190 + 265},
        {"a boss and two tanks",
         R"({"bossZombie": [{"xPos": [0, 1, 2, 3, 4], "yPos": [0, 1, 2, 3, 4], "xCakes": [], "yCakes": []}],
             "laserTank": [{"angle1": 0, "angle2": 9, "direction": "left"}, {"angle1": 0, "angle2": 9, "direction": "right"}]})",
         3, 400 + 2 * 250},
    };
    // Riders, bosses and tanks add no combo points: rider codes 1, 2 and 3 are worth 170 together
    // and nothing on top.
    for (const Case& c : cases) {
        LevelTally tally = tallyOf(json::parse(c.patch));
        EXPECT_EQ(tally.enemies, c.enemies) << c.what;
        EXPECT_EQ(tally.maxPossibleScore, c.maxPossibleScore) << c.what;
    }
}

TEST(LevelTallyTest, EveryKindTogether) {
    auto level = LevelFile::parse(testing::kEveryKind, "every kind");
    ASSERT_TRUE(level) << level.error();
    LevelTally tally = tallyLevel(*level);
    // Ten enemy zombie records (the angel is none), riders 1 and 3 (8 is an angel), the boss, the tank.
    EXPECT_EQ(tally.enemies, 10 + 2 + 1 + 1);
    // The terms follow the order of the fixture's zombie list, so a record added there needs its
    // weight here, and another combo step below if it moves the combo.
    int zombies = 25 + 25 + 75 + 75 + 75 + 300 + 300 + 500 + 150 + 200 + 170;
    int combo = 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11;  // ten zombies move it, the angel does not
    int objects = 15 + 35 + 35 + 50 + 25 + 20 + 15 + 150 + 400 + 100 + 75 + 100 + 250 + 50 + 150 + 20 + 50;
    int riders = 40 + 90 + 265;
    EXPECT_EQ(tally.maxPossibleScore, zombies + combo + objects + riders);
}

}  // namespace
}  // namespace gw

/*
 * Checks the choice objects behind the editor's overlays. Each takes its starting values from a
 * record or a level's JSON, is changed through choose calls, and writes its result into the record
 * handed to close. The tests compare that record after close. A choice outside the allowed range
 * is ignored, not clamped to the nearest legal value.
 */
#include "editor/overlay_rules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gw {
namespace {

using nlohmann::json;

TEST(ShotsChoiceTest, OpensOnTheWrittenFileAndCopiesOnlyTheChosenShots) {
    LevelSettings settings;
    ShotsChoice choice = ShotsChoice::open(json{{"totalSaw", 3}, {"sawOrder", {2, 3}}}, settings);
    EXPECT_EQ(choice.total(), 3);
    std::vector<int> rows;
    for (int row = 1; row <= ShotsChoice::kRows; ++row) rows.push_back(choice.rowKind(row));
    // The file names kinds for two shots, so the other five rows open as kind 1. The total is 3,
    // so close writes just 2, 3 and one filled-in 1.
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 1, 1, 1, 1, 1}));
    choice.close(settings);
    EXPECT_EQ(settings.orderTable, (std::vector<int>{2, 3, 1}));

    choice = ShotsChoice::open(json{{"totalSaw", 4}, {"sawOrder", {1, 1, 4, 2}}}, settings);
    choice.chooseTotal(2);
    choice.chooseKind(1, 3);
    // With the total lowered to 2, shot 3 is out of use: this choice is ignored and the file's 4
    // stays. The table also keeps all four entries.
    choice.chooseKind(3, 2);
    choice.close(settings);
    EXPECT_EQ(settings.orderTable, (std::vector<int>{3, 1, 4, 2})) << "the third shot keeps its kind";
    EXPECT_EQ(settings.totalSaw, 2);
}

TEST(ShotsChoiceTest, DefaultsAndShotsPastTheGrid) {
    LevelSettings settings;
    settings.theme = 2;
    ShotsChoice choice = ShotsChoice::open(json::object(), settings);
    EXPECT_EQ(choice.total(), 5);
    EXPECT_EQ(choice.minimum(), 3);
    EXPECT_EQ(choice.theme(), 2) << "the theme comes from the editor, not the file";
    choice.chooseTheme(5);
    choice.chooseMinimum(0);
    choice.chooseTotal(8);
    EXPECT_EQ(choice.theme(), 2);
    EXPECT_EQ(choice.minimum(), 3);
    EXPECT_EQ(choice.total(), 5);

    // Entry 11 lies past the total of 10 and keeps its 2, while entries 8 to 10 become 0.
    choice =
        ShotsChoice::open(json{{"totalSaw", 10}, {"sawOrder", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}}, settings);
    choice.close(settings);
    EXPECT_EQ(settings.orderTable, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 2}))
        << "shots 8 to 10 have no row, so no kind";
}

TEST(FortuneChoiceTest, KeepsTheZombiesBonusUnlessChanged) {
    ZombieRecord zombie;
    zombie.bonusType = SawKind::hammer;
    zombie.bonusCount = 3;
    FortuneChoice(zombie).close(zombie);
    EXPECT_EQ(zombie.bonusType, SawKind::hammer);
    EXPECT_EQ(zombie.bonusCount, 3);

    ZombieRecord odd;
    odd.bonusType = SawKind::normal;
    odd.bonusCount = 9;
    FortuneChoice choice(odd);
    // A record holding normal and 9 opens as fire and 1, not as what it holds.
    EXPECT_EQ(choice.kind(), SawKind::fire);
    EXPECT_EQ(choice.count(), 1);
    choice.chooseKind(SawKind::tapDown);
    choice.chooseCount(4);
    choice.close(odd);
    EXPECT_EQ(odd.bonusType, SawKind::tapDown);
    EXPECT_EQ(odd.bonusCount, 4);
}

TEST(RidersChoiceTest, NoneKeepsItsPlaceAndGapsWriteNothing) {
    PathRecord path;
    path.riders = {1};
    RidersChoice(path).close(path);
    EXPECT_EQ(path.riders, (std::vector<int>{1}));

    RidersChoice choice(path);
    choice.choose(2, RidersChoice::kNone);
    choice.choose(4, 3);
    // Place 20 is accepted and place 21 ignored. Places left at 0 are skipped on close, so the
    // riders at 4 and 20 move up to third and fourth.
    choice.choose(20, 8);
    choice.choose(21, 1);
    EXPECT_EQ(choice.code(2), RidersChoice::kNone);
    EXPECT_EQ(choice.code(3), 0);
    choice.close(path);
    EXPECT_EQ(path.riders, (std::vector<int>{1, RidersChoice::kNone, 3, 8}));
    // Opened again, "None" is still chosen at place 2.
    EXPECT_EQ(RidersChoice(path).code(2), RidersChoice::kNone);
}

}  // namespace
}  // namespace gw

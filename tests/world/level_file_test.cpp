/*
 * Gives level texts to LevelFile and checks the three things that can come back: the filled
 * record, the error in its place, and the JSON that toText writes. Accepted texts go through load,
 * which turns a refusal into an exception; refused ones call parse or read and look at the
 * message, which starts with the file's name. The refusals by key each change one value of a fresh
 * base level, so that change alone decides the message. The tray test does without JSON and sets
 * the fields directly.
 */
#include "world/level_file.h"

#include "support/scratch_directory.h"
#include "world/level_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace gw {
namespace {

using nlohmann::json;
// The name is for the messages: parse works on the text it is given, and puts this in front of
// what it refuses.
constexpr const char* kName = "levels/level-7.txt";

// For texts that must be accepted. GoogleTest reports the exception as a failure with the level's
// error in it, so callers need no check of their own.
LevelFile load(const std::string& text) {
    auto level = LevelFile::parse(text, kName);
    if (!level) throw std::runtime_error(level.error());
    return *level;
}

TEST(LevelFileTest, ReadsEveryKindWithItsDefaults) {
    LevelFile level = load(testing::kEveryKind);
    EXPECT_EQ(level.arrow.position, (engine::Vec2{-374, 60}));
    EXPECT_EQ(level.arrow.rotation, 0);
    // The checks below index up to 9, so a shorter list must stop the test here.
    ASSERT_EQ(level.zombie.size(), 11u);
    EXPECT_EQ(level.zombie[1].position, (engine::Vec2{30, 0}));
    EXPECT_EQ(level.zombie[5].bonusType, SawKind::hammer);
    EXPECT_EQ(level.zombie[5].bonusCount, 3);
    EXPECT_EQ(level.zombie[6].bonusType, SawKind::fire) << "a fortune zombie pays one fire saw by default";
    EXPECT_EQ(level.zombie[6].bonusCount, 1);
    EXPECT_EQ(level.zombie[9].dragger, (engine::Vec2{60, 40}));

    int lists = 0;
    // The lists hold records of different types, hence the generic parameter. A list adds to the
    // count only if it has exactly one record; an empty one or one with two makes the total fall
    // short of 28.
    level.forEachList(
        [&](const ObjectListRow&, const auto& records) { lists += records.size() == 1 ? 1 : 0; });
    EXPECT_EQ(lists, 28) << "one record in each list";
    EXPECT_EQ(level.bouncyWalls[0].rotation, 45);
    EXPECT_EQ(level.bouncyMetal[0].rotation, 0);
    EXPECT_EQ(level.pendulum[0].force, 250) << "the editor writes a pendulum's numbers as texts";
    EXPECT_FLOAT_EQ(level.pendulum[0].damping, 0.05f);
    EXPECT_EQ(level.pendulum[0].boneCount(), 10);
    EXPECT_EQ(level.liftDoor[0].door.swing, Swing::left);
    EXPECT_EQ(level.liftDoor[0].rotation, 0);
    EXPECT_EQ(level.movingZombiePath[0].slots(), 19);
    EXPECT_EQ(level.bossZombie[0].cakes, (std::vector<engine::Vec2>{{50, 0}}));
    EXPECT_EQ(level.TNTBlast[0].fuse.size(), 7u);
    EXPECT_EQ(level.laserTank[0].direction, Facing::right);
}

// An unknown type is no error: the record keeps its text, and its kind stays empty. Neither zombie
// has a y, and the second has no x, so both coordinates may be left out.
TEST(LevelFileTest, AbsentObjectListsAreEmptyAndUnknownTypesBuildNothing) {
    json file = testing::baseLevel();
    file["zombie"] = json::parse(R"([{"type": "zombie", "x": 4}, {"type": "normal"}])");
    LevelFile level = load(file.dump());
    EXPECT_TRUE(level.barrel.empty() && level.wheel.empty() && level.bouncyWalls.empty());
    EXPECT_EQ(level.zombie[0].type, "zombie");
    EXPECT_FALSE(level.zombie[0].kind);
    EXPECT_EQ(level.zombie[1].kind, ZombieKind::normal);
}

TEST(LevelFileTest, WritingBackKeepsUnknownKeysAndReadsTheSame) {
    LevelFile level = load(testing::kEveryKind);
    std::string text = level.toText();
    json written = json::parse(text);
    EXPECT_EQ(written["theme"], 2);
    EXPECT_EQ(written["magnet"][0]["rotation"], 10);
    EXPECT_EQ(written["zombie"][0]["name"], "zombie");
    EXPECT_EQ(written["fourT"][0]["scaleFactor"], -1);
    EXPECT_EQ(written["liftDoor"][0]["switch"]["rotation"], 0);
    EXPECT_EQ(written["laserTank"][0]["ap1x"], 3);
    // As a double, the float nearest to 0.05 is about 0.0500000007, which does not equal 0.05. The
    // comparison holds only because the shorter text is written.
    EXPECT_EQ(written["pendulum"][0]["damping"], 0.05)
        << "floats are written as the shortest text that reads back";
    EXPECT_TRUE(written["bouncyWalls"][0]["x"].is_number_integer()) << "whole numbers stay whole";
    // Compares the whole record, so a field that is read but not written back shows up here even
    // if no line above names it.
    EXPECT_EQ(load(text), level);
}

// The message is the contract: it has to lead a level's author to the file, the key and, in a
// list, the index. An unknown zombie type still takes up its place, so the fault after "cool" is
// at zombie[2].
TEST(LevelFileTest, RefusesWhatCannotBeBuiltNamingFileAndKey) {
    // Each case makes one change to the base level and gives the message without the file name.
    struct Case {
        const char* key;    // a JSON pointer into the base level
        const char* value;  // JSON; "-" removes the key
        const char* message;
    };
    // Some of the numbers: order [1, 7] gives one saw, as 7 is no code, and with the extra one
    // that makes 2 of the 3 needed. Posts 3 by 2 apart are about 3.6 points from each other, under
    // the 4 required; a door without posts has both in one place. The route with sides of 80, 40,
    // 80 and 20 has room for 2, 1, 2 and 0 riders, 5 in all. A face at 5 above a base at 0 lies
    // within 5.5. A pendulum's force may be a text, but its range is still checked.
    const Case cases[] = {
        {"/totalSaw", "-", "totalSaw: missing"},
        {"/arrow", "-", "arrow: missing"},
        {"/arrow/x", "\"left\"", "arrow.x: expected a number"},
        {"/totalSaw", "-1", "totalSaw: expected a whole number of 0 or more"},
        {"/totalSaw", "2.5", "totalSaw: expected a whole number of 0 or more"},
        {"/sawOrder/1", "\"fire\"", "sawOrder[1]: expected a whole number"},
        {"/sawOrder", "[1, 7]", "sawOrder: gives a tray of 2 saws; totalSaw 2 and the extra saw need 3"},
        {"/zombie", "{}", "zombie: expected a list"},
        {"/zombie", R"([{"type": "normal"}, {"type": "cool"}, {"type": "shield", "x": "12"}])",
         "zombie[2].x: expected a number"},
        {"/zombie", R"([{"x": 1}])", "zombie[0].type: missing"},
        {"/zombie", R"([{"type": "normal", "y": 1e39}])",
         "zombie[0].y: expected a number from -10000 to 10000"},
        {"/zombie", R"([{"type": "normal", "x": -10000.5}])",
         "zombie[0].x: expected a number from -10000 to 10000"},
        {"/pendulum", R"([{"base": {"y": 0}, "face": {"y": 50}, "force": "3e38", "damping": 0}])",
         "pendulum[0].force: expected a number from -10000 to 10000"},
        {"/movingZombiePath", R"([{"xPos": [0, 1e30, 1e30, 0, 0], "yPos": [0, 0, 1, 1, 0], "data1": [1]}])",
         "movingZombiePath[0].xPos[1]: expected a number from -10000 to 10000"},
        {"/zombie", R"([{"type": "fortune", "bonusType": "laser"}])",
         R"(zombie[0].bonusType: expected "normal", "fire", "hammer" or "tapDown")"},
        {"/zombie", R"([{"type": "fortune", "bonusCount": 0}])",
         "zombie[0].bonusCount: expected a whole number from 1 to 4"},
        {"/zombie", R"([{"type": "ghost", "draggerX": 10}])", "zombie[0].draggerY: missing"},
        {"/barrel", "[3]", "barrel[0]: expected an object"},
        {"/slidingDoor", R"([{"X1": 0, "Y1": 0, "X2": 3, "Y2": 2}])",
         "slidingDoor[0].X2: the posts stand closer than 4 points"},
        {"/slidingDoor", R"([{"x": 10, "y": 20, "rotation": 90}])",
         "slidingDoor[0].X2: the posts stand closer than 4 points"},
        {"/movingZombiePath",
         R"([{"xPos": [0, 80, 80, 0, 0], "yPos": [0, 0, 40, 40, 20], "data1": [1, 2, 3, 4, 5, 8, 9]}])",
         "movingZombiePath[0].data1: 6 riders, but the route has room for 5 (one every 40 points of a side)"},
        {"/movingZombiePath", R"([{"xPos": [0, 1, 2, 3], "yPos": [0, 1, 2, 3], "data1": []}])",
         "movingZombiePath[0].xPos: expected a list of at least 5 numbers"},
        {"/movingZombiePath", R"([{"xPos": [0, 1, 2, 3, 4], "yPos": [0, 1, 2, 3, 4, 5], "data1": []}])",
         "movingZombiePath[0].yPos: expected as many numbers as xPos (5)"},
        {"/movingZombiePath", R"([{"xPos": [0, 1, 2, 3, 4], "yPos": [0, 1, 2, 3, 4]}])",
         "movingZombiePath[0].data1: missing"},
        {"/TNTBlast", R"([{"xPos": [0, 1, 2, 3, 4, 5], "yPos": [0, 1, 2, 3, 4, 5]}])",
         "TNTBlast[0].xPos: expected a list of at least 7 numbers"},
        {"/TNTBlast", R"([{"xPos": [0, 1, 2, 3, 4, 5, null], "yPos": [0, 1, 2, 3, 4, 5, 6]}])",
         "TNTBlast[0].xPos[6]: expected a number"},
        {"/bossZombie",
         R"([{"xPos": [0, 1, 2, 3, 4], "yPos": [0, 1, 2, 3, 4], "xCakes": [1, 2], "yCakes": [1]}])",
         "bossZombie[0].yCakes: expected as many numbers as xCakes (2)"},
        {"/pendulum", R"([{"base": {"x": 0, "y": 0}, "force": 100, "damping": 0.05}])",
         "pendulum[0].face: missing"},
        {"/pendulum", R"([{"base": {"y": 0}, "face": {"y": 5}, "force": 100, "damping": 0.05}])",
         "pendulum[0].face: lies within 5.5 points of its base's height: no bone fits"},
        {"/pendulum", R"([{"base": {"y": 0}, "face": {"y": 50}, "force": "fast", "damping": 0.05}])",
         "pendulum[0].force: expected a number, or a text that holds one"},
        {"/pendulum", R"([{"base": {"y": 0}, "face": {"y": 50}, "force": 100, "damping": -1}])",
         "pendulum[0].damping: expected 0 or more"},
        {"/pendulum", R"([{"base": {"y": "top"}, "face": {"y": 50}, "force": 100, "damping": 1}])",
         "pendulum[0].base.y: expected a number"},
        {"/liftDoor", R"([{"door": {"x": 1}}])", "liftDoor[0].switch: missing"},
        {"/laserTank", R"([{"angle1": 0, "angle2": 90, "direction": "up"}])",
         R"(laserTank[0].direction: expected "right" or "left")"},
        {"/laserTank", R"([{"angle1": 0, "direction": "left"}])", "laserTank[0].angle2: missing"},
        {"/flip", R"([{"draggerX": 1, "draggerY": 1, "switchX": 0, "switchY": 0, "flipAreaX": 5}])",
         "flip[0].flipAreaY: missing"},
    };
    for (const Case& c : cases) {
        json file = testing::baseLevel();
        // The pointer reaches into the document: "/sawOrder/1" is the second entry of that list.
        json::json_pointer at(c.key);
        // Made a std::string, because comparing two char pointers would compare addresses.
        if (std::string(c.value) == "-") {
            // A key can only be erased from the object that holds it. For "/totalSaw" the parent
            // pointer is empty and means the document itself.
            file[at.parent_pointer()].erase(at.back());
        } else {
            // Replaces the value, or adds the key if the base level does not have it.
            file[at] = json::parse(c.value);
        }
        auto level = LevelFile::parse(file.dump(), kName);
        ASSERT_FALSE(level) << c.message;
        // The full text is compared, so any change of wording in the parser has to be made in the
        // table as well.
        EXPECT_EQ(level.error(), std::string(kName) + ": " + c.message);
    }
}

TEST(LevelFileTest, RefusesTextThatIsNoLevelAndFilesThatCannotBeRead) {
    auto broken = LevelFile::parse("{\"totalSaw\": 2,", kName);
    ASSERT_FALSE(broken);
    // Finding the text at position 0 is a test for a prefix. What follows is the JSON library's
    // own description, which is left open.
    EXPECT_EQ(broken.error().rfind("levels/level-7.txt: not JSON: parse error at line 1", 0), 0u)
        << broken.error();
    // 1e400 is beyond the largest double, about 1.8e308, so the JSON library refuses it before any
    // key is looked at.
    auto overflow = LevelFile::parse(R"({"totalSaw": 1e400})", kName);
    ASSERT_FALSE(overflow);
    EXPECT_EQ(overflow.error(), "levels/level-7.txt: not JSON: number overflow parsing '1e400'");
    auto list = LevelFile::parse("[1, 2]", kName);
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error(), "levels/level-7.txt: expected a JSON object");

    auto scratch = engine::testing::scratchDirectory("gravewick-levels");
    // Without a second argument the error names the path, which is checked by its last part
    // because the scratch directory's place varies.
    auto missing = LevelFile::read(scratch.path() / "level-9.txt");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("level-9.txt"), std::string::npos) << missing.error();

    std::ofstream(scratch.path() / "level-8.txt")
        << R"({"arrow": {}, "totalSaw": 0, "sawOrder": [], "zombie": []})";
    // The second argument takes the place of the path in the message, so the whole text can be
    // compared.
    auto named = LevelFile::read(scratch.path() / "level-8.txt", "levels/level-8.txt");
    ASSERT_FALSE(named);
    EXPECT_EQ(named.error(), "levels/level-8.txt: minimumSaw: missing");
}

TEST(LevelFileTest, TrayEndsWithTheExtraNormalSawInItsPlace) {
    using enum SawKind;
    // The fields are set without parse, so tray itself has to cope with codes it does not know.
    struct Case {
        int totalSaw;
        std::vector<int> sawOrder;
        std::vector<SawKind> tray;
    };
    // The entry at index totalSaw is the one the extra normal saw replaces. With totalSaw 1 and
    // the codes 9, 2, 3, the 9 is skipped, the 2 turns into the normal saw, and the 3 follows as a
    // hammer. When the order ends before that index, as with four codes for totalSaw 4 or none for
    // 0, the extra saw is added at the end, so the tray is never empty.
    const Case cases[] = {
        {4, {2, 1, 3, 4}, {fire, normal, hammer, tapDown, normal}},
        // The fourth code becomes the extra saw; codes outside 1 to 4 are skipped.
        {3, {3, 7, 1, 2, 4}, {hammer, normal, normal, tapDown}},
        {1, {9, 2, 3}, {normal, hammer}},
        {0, {}, {normal}},
    };
    for (const Case& c : cases) {
        LevelFile level;
        level.totalSaw = c.totalSaw;
        level.sawOrder = c.sawOrder;
        EXPECT_EQ(level.tray(), c.tray) << c.totalSaw;
    }
}

}  // namespace
}  // namespace gw

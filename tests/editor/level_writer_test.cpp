/*
 * Takes editor documents through the writer and back: a document is built from new pieces or
 * rebuilt from a parsed level, written, and the result compared as records, as JSON or as exact
 * text. Two helpers unwrap the parse and write results, so the test bodies work with plain values.
 * Comparisons with shipped levels clear the extra keys on both sides first, while the round-trip
 * test compares whole texts, so there those keys count as well. Only the last test stores files,
 * in a scratch directory.
 */
#include "editor/level_writer.h"

#include "engine/storage/files.h"
#include "support/scratch_directory.h"
#include "world/level_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gw {
namespace {

using engine::Vec2;

// GoogleTest's ASSERT macros need a function returning void, so a failure here is thrown instead;
// GoogleTest reports the exception as a failure of the running test.
LevelFile parsed(std::string_view text) {
    auto level = LevelFile::parse(text, "test");
    if (!level) throw std::runtime_error(level.error());
    return *level;
}

WrittenLevel written(const LevelDocument& document) {
    auto level = writeLevel(document, "level-play.txt");
    if (!level) throw std::runtime_error(level.error());
    return *level;
}

// The level as play reads it: every key kept only for the editor or a later version goes.
template <class R>
void strip(R& record) {
    record.extra = {};
    // These two records hold further records with extra keys of their own, which clearing the
    // outer one does not reach. A new record type with nested parts needs a branch here too, or
    // its editor keys will show up as differences.
    if constexpr (std::is_same_v<R, PendulumRecord>) {
        strip(record.base);
        strip(record.face);
    }
    if constexpr (std::is_same_v<R, LiftDoorRecord>) {
        strip(record.door);
        strip(record.button);
    }
}
// Works on a copy, so the caller's level keeps its keys. The arrow and the zombies are stripped by
// hand because forEachList does not visit them.
LevelFile playView(LevelFile level) {
    level.extra = {};
    strip(level.arrow);
    for (auto& zombie : level.zombie) strip(zombie);
    level.forEachList([](const ObjectListRow&, auto& records) {
        for (auto& record : records) strip(record);
    });
    return level;
}

LevelDocument everyPiece() {
    LevelDocument document;
    float x = -300;
    for (const PieceKindRow& row : pieceKindRows())
        document.pieces.push_back(newPiece(row.kind, {x += 20, 50}));
    // The loop above makes one piece per kind, which leaves out these zombie variants. x runs on
    // from it, so each piece still stands 20 right of the one before.
    for (ZombieKind kind : {ZombieKind::fortune, ZombieKind::ghost, ZombieKind::exploding})
        document.pieces.push_back(newZombie(kind, {x += 20, 50}));
    return document;
}

TEST(LevelWriterTest, ShippedLevelsRebuiltLoseNothingThatPlayReads) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        auto shipped = LevelFile::read(std::filesystem::path(GRAVEWICK_ASSETS) / shippedLevelName(n));
        ASSERT_TRUE(shipped) << shipped.error();
        RebuiltLevel rebuilt = rebuildDocument(*shipped);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(rebuilt.dropped.empty()) << rebuilt.dropped.front();
        LevelFile again = written(rebuilt.document).level;
        LevelFile expected = playView(*shipped);
        // The writer fills a short saw order with 1 up to the saw total, so the expected level
        // gets the same: {2, 3} with a total of 3 becomes {2, 3, 1}. Taking the larger size keeps
        // an order longer than the total uncut.
        expected.sawOrder.resize(std::max<std::size_t>(expected.sawOrder.size(), expected.totalSaw), 1);
        EXPECT_EQ(playView(again), expected);
    }
}

TEST(LevelWriterTest, WriteRebuildWriteGivesTheSameFile) {
    LevelDocument placed = everyPiece();
    placed.settings.theme = 3;
    placed.settings.zoom = 0.55f;
    // A second pendulum whose force picker was used: the picker's texts, kept through a rebuild.
    placed.pieces.push_back(newPiece(PieceKind::pendulum, {100, 50}));
    chooseSwing(std::get<PendulumRecord>(placed.pieces.back().record), "250", "0.05");
    std::string first = written(placed).text;
    // The untouched pendulum writes its force as a number, the picked one as a string. The text
    // comparison below therefore also fails if a rebuild turns one into the other.
    const auto swings = nlohmann::json::parse(first)["pendulum"];
    ASSERT_EQ(swings.size(), 2u);
    EXPECT_EQ(swings[0]["force"], 100);
    EXPECT_EQ(swings[1]["force"], "250");
    EXPECT_EQ(swings[1]["damping"], "0.05");
    RebuiltLevel rebuilt = rebuildDocument(parsed(first), first);
    EXPECT_TRUE(rebuilt.dropped.empty()) << rebuilt.dropped.front();
    EXPECT_EQ(written(rebuilt.document).text, first);

    // A file with keys of its own keeps them, and says what it cannot keep.
    RebuiltLevel everyKind = rebuildDocument(parsed(testing::kEveryKind));
    ASSERT_EQ(everyKind.dropped.size(), 1u);
    EXPECT_NE(everyKind.dropped[0].find("three-way"), std::string::npos);
    EXPECT_EQ(everyKind.document.settings.theme, 2);
    std::string once = written(everyKind.document).text;
    // Compared with the first written text, not the fixture, because the first pass already drops
    // the three-way piece and replaces the stale handle.
    EXPECT_EQ(written(rebuildDocument(parsed(once)).document).text, once);
    auto json = nlohmann::json::parse(once);
    EXPECT_EQ(json["magnet"][0]["rotation"], 10);
    EXPECT_EQ(json["fourT"][0]["scaleFactor"], -1);
    EXPECT_EQ(json["movingZombiePath"][0]["zombieType"], "normal");
    const auto& tank = json["laserTank"][0];
    // Its edges at -30 and 60 degrees: their handles 30 from it along them, the file's stale one
    // replaced.
    EXPECT_NEAR(tank["ap1x"].get<float>() - tank["x"].get<float>(), 25.98f, 0.01f);
    // 30 * cos(-30°) and 30 * sin(60°) are both 25.98, hence the same number for one handle's x
    // and the other's y.
    EXPECT_NEAR(tank["ap2y"].get<float>() - tank["y"].get<float>(), 25.98f, 0.01f);
}

TEST(LevelWriterTest, EditorKeysStandBesidePlays) {
    LevelDocument document;
    document.pieces.push_back(newPiece(PieceKind::slidingDoor, {100, 0}));
    document.pieces.push_back(newPiece(PieceKind::coin, {0, 0}));
    document.pieces.push_back(newPiece(PieceKind::seeSaw, {10.3f, 0}));
    auto json = nlohmann::json::parse(written(document).text);
    const auto& door = json["slidingDoor"][0];
    // A new door stands upright and is 80 long, centred on the point given: its ends lie 40 above
    // and below y 0, x and y give the middle, and upright counts as rotation 0.
    EXPECT_EQ(door["X1"], 100);
    EXPECT_EQ(door["Y1"], -40);
    EXPECT_EQ(door["Y2"], 40);
    EXPECT_EQ(door["x"], 100);
    EXPECT_EQ(door["y"], 0);
    EXPECT_EQ(door["rotation"], 0);
    EXPECT_EQ(json["coin"][0]["name"], "brain");
    EXPECT_EQ(json["seeSaw"][0]["name"], "seeSaw");
    // The editor's own numbers read as the designer set them, as play's do.
    EXPECT_EQ(json["defaultScale"].dump(), "0.7");
    // Compared as text because a float widened to double would print as 10.300000190734863.
    EXPECT_EQ(json["seeSaw"][0]["x"].dump(), "10.3");
    EXPECT_FALSE(json.contains("theme")) << "no theme was chosen";
    for (const char* list : {"rope", "woodenBox", "flip", "bossZombie"})
        EXPECT_EQ(json[list].size(), 0u) << list;
}

TEST(LevelWriterTest, SawsArePaddedSoTheFileLoads) {
    // The first three fields go into the settings, the last three are expected in the file. A
    // total of 0 is written as 5 and an unset minimum as 3; zeros in the order become 1, and a
    // minimum above the total, such as 8 with 2 saws, is kept.
    struct Case {
        int totalSaw;
        std::vector<int> orderTable;
        std::optional<int> minimum;
        int writtenTotal;
        std::vector<int> writtenOrder;
        int writtenMinimum;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, {}, std::nullopt, 5, {1, 1, 1, 1, 1}, 3},
             {3, {2, 3}, 2, 3, {2, 3, 1}, 2},
             {2, {0, 4, 0, 3}, 8, 2, {1, 4, 1, 3}, 8},
             {0, {4}, std::nullopt, 5, {4, 1, 1, 1, 1}, 3},
         }) {
        LevelDocument document;
        document.settings.totalSaw = c.totalSaw;
        document.settings.orderTable = c.orderTable;
        document.settings.minimumSaw = c.minimum;
        LevelFile level = written(document).level;
        EXPECT_EQ(level.totalSaw, c.writtenTotal);
        EXPECT_EQ(level.sawOrder, c.writtenOrder);
        EXPECT_EQ(level.minimumSaw, c.writtenMinimum);
    }
}

TEST(LevelWriterTest, TheSaveLineIsJudgedAtEveryWrite) {
    LevelDocument document;
    document.settings.zoom = 0.5f;  // the line at y 0
    document.pieces.push_back(newPiece(PieceKind::coin, {0, 0}));
    // y grows downwards, so a negative y is above the line.
    document.pieces.push_back(newPiece(PieceKind::coin, {0, -0.5f}));
    document.pieces.push_back(newPiece(PieceKind::rope, {0, 30}));
    std::get<RopeRecord>(document.pieces[2].record).tail = {60, -1};
    LevelFile level = written(document).level;
    ASSERT_EQ(level.coin.size(), 1u) << "on the line is written, a fraction above is not";
    EXPECT_EQ(level.coin[0].position, (Vec2{0, 0}));
    EXPECT_TRUE(level.rope.empty()) << "one part above the line keeps the whole rope out";

    std::get<RopeRecord>(document.pieces[2].record).tail = {60, 30};
    document.settings.zoom = 0.7f;
    // Pieces left out of the first write are still in the document, so the second coin returns
    // with no change but the zoom.
    level = written(document).level;
    EXPECT_EQ(level.rope.size(), 1u) << "dragged back, it is written again";
    EXPECT_EQ(level.coin.size(), 2u) << "a wider zoom lowers the line";
}

TEST(LevelWriterTest, DisplayOrderIsKeptWithinEachList) {
    LevelDocument document;
    document.pieces.push_back(newPiece(PieceKind::barrel, {1, 10}));
    document.pieces.push_back(newPiece(PieceKind::barrel, {2, 10}));
    // Moves the first barrel to the end of the pieces, so the one at x 2 is now written first.
    document.bringToFront(0);
    LevelFile level = written(document).level;
    ASSERT_EQ(level.barrel.size(), 2u);
    EXPECT_EQ(level.barrel[0].position.x, 2);
    EXPECT_EQ(level.barrel[1].position.x, 1);
}

TEST(LevelWriterTest, SavingReportsEveryFailure) {
    auto directory = engine::testing::scratchDirectory();
    LevelDocument document = everyPiece();
    auto saved = saveLevel(document, directory.path(), levelFileName(std::nullopt));
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(*engine::readFile(directory.path() / "level-play.txt"), saved->text);

    // Only a bare file name is accepted: an empty one, or one that leads to another folder, is
    // refused.
    for (std::string_view name : {"", "../level-1.txt", "sub/level-2.txt", ".."})
        EXPECT_FALSE(saveLevel(document, directory.path(), name)) << name;
    // The target folder is not created on demand.
    EXPECT_FALSE(saveLevel(document, directory.path() / "missing", "level-3.txt"));

    // A record that play could not load is refused before anything is stored.
    document.pieces.push_back(newPiece(PieceKind::slidingDoor, {0, 50}));
    auto& door = std::get<EndPoints>(document.pieces.back().record);
    // Both ends on one point give a door of no length.
    door.second = door.first;
    auto refused = saveLevel(document, directory.path(), "level-play.txt");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("slidingDoor"), std::string::npos) << refused.error();
    // The refused save used the same file name, so the text of the first save must still be there.
    EXPECT_EQ(*engine::readFile(directory.path() / "level-play.txt"), saved->text);
}

}  // namespace
}  // namespace gw

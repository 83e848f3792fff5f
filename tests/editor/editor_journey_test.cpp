// The level editor through the real game, headless, by real touches: every kind of the palette
// placed, moved and turned, written, read back by the game's own reader and played as a trial
// that takes nothing and comes back to the editor; a shipped level rebuilt and written back as it
// was; the three overlays; and a write that fails.
#include "app/app.h"
#include "core/game.h"
#include "core/powers.h"
#include "editor/level_writer.h"
#include "editor/palette.h"
#include "editor/piece_view.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/files.h"
#include "play/level.h"
#include "session.h"
#include "support/scratch_directory.h"
#include "world/attempt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace gw {
namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using engine::Vec2;

// Where the panel's sample of palette row `i` stands, and its open and close button.
Vec2 sampleAt(std::size_t i) {
    return {57 * (static_cast<float>(i % 8) + 0.5f), 62 + 46 * static_cast<float>(i / 8)};
}
constexpr Vec2 kPanelClosed{4, 160}, kPanelOpen{470, 160};
constexpr Vec2 kPlay{458, 306};

class EditorJourney : public ::testing::Test {
protected:
    void start(std::optional<std::filesystem::path> assets = {}) {
        drive::Options options;
        options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
        options.offline = true;
        options.noAds = true;
        options.assets = std::move(assets);
        options.dataDir = data.path();
        auto started = drive::Session::start(options);
        ASSERT_TRUE(started) << started.error();
        session = std::move(*started);
    }
    void open(std::string name) { ok(session->run(drive::Open{std::move(name), {}})); }
    void wait(int ms) { ok(session->run(drive::Wait{ms})); }
    void ok(const drive::Failure& failure) { ASSERT_FALSE(failure) << *failure; }
    void until(std::string name) { ok(session->run(drive::Until{std::move(name), 5000})); }

    App& app() { return session->app(); }
    Game& game() { return app().game(); }
    LevelDocument& document() { return app().editor().document; }
    std::string scene() { return session->runtime().scenes().sceneName(engine::SceneSlot::Current); }

    void tap(Vec2 at) {
        session->touch(TouchPhase::Began, at);
        session->touch(TouchPhase::Ended, at);
        wait(50);
    }
    void doubleTap(Vec2 at) {
        session->touch(TouchPhase::Began, at);
        session->touch(TouchPhase::Ended, at);
        session->touch(TouchPhase::Began, at);
        session->touch(TouchPhase::Ended, at);
        wait(350);
    }
    void drag(std::initializer_list<Vec2> path) {
        auto it = path.begin();
        session->touch(TouchPhase::Began, *it);
        for (++it; it != path.end(); ++it) session->touch(TouchPhase::Moved, *it);
        session->touch(TouchPhase::Ended, *(path.end() - 1));
        wait(50);
    }
    void togglePanel(Vec2 button) {
        tap(button);
        wait(700);
    }
    // A stage point of the world, as the editor shows it.
    Vec2 onStage(Vec2 world) {
        const LevelSettings& s = document().settings;
        return {s.pan + world.x * s.zoom, 320 - 320 * s.zoom + world.y * s.zoom};
    }
    // A sample dragged from the open panel to `to`; the new piece is the document's last.
    Piece& place(std::size_t row, Vec2 to) {
        const std::size_t before = document().pieces.size();
        const Vec2 from = sampleAt(row);
        drag({from, (from + to) * 0.5f, to});
        EXPECT_EQ(document().pieces.size(), before + 1) << paletteRows()[row].label;
        return document().pieces.back();
    }
    std::filesystem::path written() {
        return game().runtime.directories().documents / app().editor().fileName();
    }

    engine::TemporaryDirectory data = engine::testing::scratchDirectory();
    std::unique_ptr<drive::Session> session;
};

float turnOf(const Piece& piece) {
    if (const auto* p = std::get_if<Placement>(&piece.record)) return p->rotation;
    const auto& door = std::get<EndPoints>(piece.record);
    return std::atan2(door.second.y - door.first.y, door.second.x - door.first.x) * 180 /
           std::numbers::pi_v<float>;
}

TEST_F(EditorJourney, EveryKindIsPlacedMovedTurnedWrittenAndPlayedAsATrial) {
    start();
    open("createLevel");
    wait(500);
    app().editor().level = 8;  // stands in for a paying level, so that a shot would cost energy
    const KpData wallet = *game().saves.kpData;
    const auto progress = game().saves.levelData->level;

    const auto rows = paletteRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].label));
        // Well apart, clear of the launcher marker and the guides' handles.
        const Vec2 to{70 + 48 * static_cast<float>(i % 8), 90 + 34 * static_cast<float>(i / 8)};
        togglePanel(kPanelClosed);
        Piece& placed = place(i, to);
        const std::size_t index = document().pieces.size() - 1;
        togglePanel(kPanelOpen);

        // Moved by its first part, snapped walls to their grid; the other parts of a piece of
        // several line up beside the first (below, case by case). A wall's first touch after its
        // drag only clears its ring.
        const std::vector<Vec2> before = piecePoints(placed);
        const Vec2 anchor = pieceAnchor(placed);
        Vec2 grip = onStage(anchor);
        // A ghost's or flip switch's dragger starts on its picture's point, and a lift door's
        // arrow stands on the door's: the piece is held beside them.
        if (before.size() > 1 && before[1] == anchor) grip = grip + Vec2{6, 0};
        if (rows[i].kind == PieceKind::liftDoor) grip = grip + Vec2{0, 20};
        if (rows[i].handling == Handling::ring) tap(grip);
        drag({grip, grip + Vec2{7, 7}, grip + Vec2{14, 14}});
        const Piece& moved = document().pieces.back();
        Vec2 expected = anchor + Vec2{20, 20};
        if (snapsToGrid(moved)) expected = {snapDown(expected.x), snapDown(expected.y)};
        const Vec2 by = expected - anchor;
        const std::vector<Vec2> after = piecePoints(moved);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_NEAR(pieceAnchor(moved).x, anchor.x + by.x, 0.02f);
        EXPECT_NEAR(pieceAnchor(moved).y, anchor.y + by.y, 0.02f);
        for (std::size_t k = 0; k < after.size() && rows[i].handling != Handling::parts; ++k) {
            EXPECT_NEAR(after[k].x, before[k].x + by.x, 0.02f) << "point " << k;
            EXPECT_NEAR(after[k].y, before[k].y + by.y, 0.02f) << "point " << k;
        }

        // A piece of several parts: its last part moves alone.
        if (rows[i].handling == Handling::parts && after.size() > 1) {
            const Vec2 last = onStage(after.back()) + Vec2{1, 1};
            drag({last, last + Vec2{0, 7}});
            const auto again = piecePoints(document().pieces[index]);
            EXPECT_NEAR(again.back().y, after.back().y + 10, 0.02f);
            EXPECT_EQ(again.front(), after.front());
        }

        // A wall-like piece shows the ring at its release: a quarter turn of the finger turns it.
        if (rows[i].handling == Handling::ring) {
            const float start = turnOf(document().pieces.back());
            const Vec2 centre = onStage(pieceAnchor(document().pieces.back()));
            std::vector<Vec2> arc;
            for (int step = 0; step <= 6; ++step) {
                const float a = static_cast<float>(step) * 15 * std::numbers::pi_v<float> / 180;
                arc.push_back(centre + Vec2{std::cos(a), std::sin(a)} * 40);
            }
            session->touch(TouchPhase::Began, arc.front());
            for (std::size_t k = 1; k < arc.size(); ++k) session->touch(TouchPhase::Moved, arc[k]);
            session->touch(TouchPhase::Ended, arc.back());
            wait(50);
            const float turned = std::remainder(turnOf(document().pieces.back()) - start, 360.f);
            EXPECT_NEAR(turned, 90, 0.05f);
        }
    }
    ASSERT_EQ(document().pieces.size(), rows.size());

    // Written, and read back by the game's own reader. A power paid for on a boost screen earlier
    // is neither used nor paid back.
    const LevelDocument placed = document();
    game().powers.selectPower.push_back({Power::spike, 150, Currency::coins});
    tap(kPlay);
    wait(300);
    auto file = LevelFile::read(written());
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->zombie.size(), 10u);
    file->forEachList([&](const ObjectListRow& row, const auto& records) {
        EXPECT_EQ(records.size(), row.list == ObjectList::threeWayObj ? 0u : 1u) << row.key;
    });
    const auto json = nlohmann::json::parse(*engine::readFile(written()));
    for (const char* own : {"magnet", "woodenBox", "seeSaw"}) EXPECT_EQ(json[own].size(), 1u) << own;
    EXPECT_NEAR(json["platform"][0]["rotation"].get<float>(), 90, 0.05f);

    // Played: the level scene runs that very file, with no powers and nothing taken.
    until("level");
    wait(3000);
    Level* level = app().levelPlay().level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelData, *file);
    EXPECT_TRUE(level->place.trial);
    EXPECT_EQ(level->attempt().powers.spike, 0);
    ok(session->run(drive::Shoot{-60, 15}));
    wait(4000);
    EXPECT_EQ(game().saves.kpData->energy, wallet.energy);
    EXPECT_EQ(game().saves.kpData->coins, wallet.coins);
    EXPECT_EQ(game().saves.kpData->gems, wallet.gems);
    EXPECT_EQ(game().saves.levelData->level, progress);

    // The level's own retry button plays the same file again.
    tap({25, 20});
    until("level");
    wait(500);
    ASSERT_NE(app().levelPlay().level(), nullptr);
    EXPECT_EQ(app().levelPlay().level()->levelData, *file);
    EXPECT_EQ(game().saves.kpData->coins, wallet.coins);

    // The pause offers the way back, to the work as it was left.
    session->backKey();
    wait(600);
    ASSERT_EQ(game().popups.top(), "trialPause");
    tap({150, 165});
    until("createLevel");
    EXPECT_EQ(document(), placed);
    EXPECT_EQ(game().saves.kpData->energy, wallet.energy);
}

// A level of its own among the resources, with what the editor must keep and what it cannot.
constexpr const char* kRebuiltLevel = R"({
  "arrow": {"x": -330, "y": 70, "rotation": 0}, "totalSaw": 3, "sawOrder": [2, 1, 3], "minimumSaw": 2,
  "defaultScale": 0.7, "attempt": 7,
  "zombie": [{"x": 40, "y": 100, "type": "exploding"}, {"x": 90, "y": 100, "type": "fortune",
              "bonusType": "hammer", "bonusCount": 2},
             {"x": 140, "y": 101.5, "type": "normal1"}, {"x": 190, "y": 100, "type": "dancing"},
             {"x": 240, "y": -200, "type": "normal"}],
  "platform": [{"x": 0, "y": 150, "rotation": 30}],
  "threeWayObj": [{"x": 100, "y": 200, "rotation": 0}]
})";

TEST_F(EditorJourney, ARebuiltLevelIsWrittenBackAsItWasAndAgainTheSame) {
    auto assets = engine::testing::scratchDirectory();
    std::filesystem::create_directories(assets.path() / "levels");
    ASSERT_TRUE(engine::writeFileAtomically(assets.path() / "levels/level-8.txt", kRebuiltLevel));
    start(assets.path());

    // What the palette cannot show, and what lies above the save line, is said.
    auto dropped = app().editor().load(8);
    ASSERT_TRUE(dropped) << dropped.error();
    std::string said;
    for (const std::string& line : *dropped) said += line + "\n";
    EXPECT_NE(said.find("dancing"), std::string::npos) << said;
    EXPECT_NE(said.find("three-way"), std::string::npos) << said;
    EXPECT_NE(said.find("above the save line"), std::string::npos) << said;
    open("createLevel");
    wait(500);

    tap(kPlay);
    wait(300);
    const std::string first = *engine::readFile(written());
    auto level = LevelFile::parse(first, "level-8.txt");
    ASSERT_TRUE(level) << level.error();
    ASSERT_EQ(level->zombie.size(), 3u) << "the zombie above the line is not written";
    EXPECT_EQ(level->zombie[0].position, (Vec2{40, 100})) << "exploding";
    EXPECT_EQ(level->zombie[1].position, (Vec2{90, 100})) << "fortune";
    EXPECT_EQ(level->zombie[1].bonusType, SawKind::hammer);
    EXPECT_EQ(level->zombie[2].position, (Vec2{140, 101.5f})) << "a one-hit zombie does not sink";
    ASSERT_EQ(level->platform.size(), 1u);
    EXPECT_EQ(level->platform[0].rotation, 30);
    EXPECT_EQ(level->sawOrder, (std::vector<int>{2, 1, 3}));
    until("level");

    // Rebuilt from what it wrote, it writes the very same file.
    ASSERT_TRUE(engine::writeFileAtomically(assets.path() / "levels/level-8.txt", first));
    ASSERT_TRUE(app().editor().load(8));
    open("createLevel");
    wait(500);
    tap(kPlay);
    wait(300);
    EXPECT_EQ(*engine::readFile(written()), first);
}

TEST_F(EditorJourney, TapsAndHandlesDoWhatTheirKindSays) {
    start();
    open("createLevel");
    wait(500);
    auto& scenes = session->runtime().scenes();
    const auto rows = paletteRows();

    // A double tap takes away zombies of the plain kinds, barrels and see-saws, and nothing else.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].label));
        togglePanel(kPanelClosed);
        place(i, {150, 160});
        togglePanel(kPanelOpen);
        const std::size_t count = document().pieces.size();
        doubleTap(onStage(pieceAnchor(document().pieces.back())));
        if (scenes.overlay()) scenes.hideOverlay();
        wait(100);
        const bool removable = rows[i].tap == TapAction::remove || rows[i].tap == TapAction::turn90;
        EXPECT_EQ(document().pieces.size(), removable ? count - 1 : count);
        if (!removable) document().pieces.pop_back();
        open("createLevel");
        wait(300);
    }

    // Repeated taps: the lift door turns a quarter each time and 360 comes before 90; a boss takes
    // five hot dogs at most; a four-way pipe mirrored twice is as it was; a see-saw turned four
    // times stands at 360.
    auto placed = [&](PieceKind kind) -> Piece& {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == kind) {
                togglePanel(kPanelClosed);
                place(i, {150, 160});
                togglePanel(kPanelOpen);
            }
        return document().pieces.back();
    };
    const Vec2 at = onStage(pieceAnchor(placed(PieceKind::liftDoor)));
    std::vector<float> turns;
    for (int k = 0; k < 5; ++k) {
        doubleTap(at + Vec2{13, 13});  // the door, beside its arrow, however turned
        turns.push_back(std::get<LiftDoorRecord>(document().pieces.back().record).door.rotation);
    }
    EXPECT_EQ(turns, (std::vector<float>{90, 180, 270, 360, 90}));
    tap(at);  // its arrow
    EXPECT_EQ(std::get<LiftDoorRecord>(document().pieces.back().record).door.swing, Swing::left);

    placed(PieceKind::bossZombie);
    for (int k = 0; k < 6; ++k) doubleTap({150, 160});
    EXPECT_EQ(std::get<BossRecord>(document().pieces.back().record).cakes.size(), kMostCakes);

    placed(PieceKind::fourT);
    doubleTap({150, 160});
    EXPECT_EQ(*std::get<Placement>(document().pieces.back().record).extra.find("scaleFactor"), "-1");
    doubleTap({150, 160});
    EXPECT_EQ(*std::get<Placement>(document().pieces.back().record).extra.find("scaleFactor"), "1");

    placed(PieceKind::seeSaw);
    for (int k = 0; k < 4; ++k) {
        tap({150, 160});
        wait(350);
    }
    EXPECT_EQ(std::get<Placement>(document().pieces.back().record).rotation, 360);

    // A pendulum's bar stands above its face, wherever the face is taken.
    const PendulumRecord& pendulum = std::get<PendulumRecord>(placed(PieceKind::pendulum).record);
    const Vec2 face = onStage(pendulum.face.position);
    drag({face, face + Vec2{15, -10}, face + Vec2{30, -20}});
    const auto& hung = std::get<PendulumRecord>(document().pieces.back().record);
    EXPECT_NEAR(hung.base.position.x, hung.face.position.x, 0.02f);
    EXPECT_NEAR(hung.base.position.x, pieceAnchor(document().pieces.back()).x, 0.02f);

    // Its force picker opens at 250 and 0.05, and "Done" keeps the picker's texts for the file.
    EXPECT_EQ(nlohmann::json::parse(writeLevel(document(), "t")->text)["pendulum"][0]["force"], 100);
    doubleTap(onStage(hung.face.position));
    tap({50, 40});
    const auto chosen = nlohmann::json::parse(writeLevel(document(), "t")->text)["pendulum"][0];
    EXPECT_EQ(chosen["force"], "250");
    EXPECT_EQ(chosen["damping"], "0.05");

    // The world pans sideways within its bounds, and no further.
    drag({{300, 290}, {350, 290}});
    EXPECT_EQ(document().settings.pan, 290);
    drag({{300, 290}, {400, 290}});
    EXPECT_EQ(document().settings.pan, 290) << "336 would be past 480 times the zoom";

    // The launcher marker stays left of the middle and between its two heights.
    drag({onStage(document().arrow.position), onStage({-300, 10})});
    EXPECT_EQ(document().arrow.position, (Vec2{-300, 40}));
    const Vec2 marker = onStage(document().arrow.position);
    drag({marker, marker + Vec2{-40, 60}});
    EXPECT_EQ(document().arrow.position, (Vec2{-350, 90}));

    // The vertical guide's handle, let go, lines up what stands near it and leaves the rest. Of
    // the turnable pieces, those already dragged also stand along it: a wall, a sliding door lying
    // flat. A wall as a file left it, never moved, keeps its turn.
    document().pieces.clear();
    document().pieces.push_back(newPiece(PieceKind::breakableWall, {106, 160}));
    std::get<Placement>(document().pieces.back().record).rotation = 30;
    document().pieces.back().released = true;
    document().pieces.push_back(newPiece(PieceKind::coin, {125, 100}));
    document().pieces.push_back(newPiece(PieceKind::unbreakableWall, {95, 120}));
    std::get<Placement>(document().pieces.back().record).rotation = 30;
    document().pieces.push_back({PieceKind::slidingDoor, EndPoints{{64, 200}, {144, 200}, {}}, true});
    open("createLevel");
    wait(300);
    drag({onStage({0, 230}), onStage({50, 230}), onStage({100, 230})});
    EXPECT_NEAR(piecePoints(document().pieces[0]).front().x, 100, 0.02f);
    EXPECT_EQ(std::get<Placement>(document().pieces[0].record).rotation, 0) << "it stands along the guide";
    EXPECT_EQ(piecePoints(document().pieces[1]).front().x, 125);
    EXPECT_NEAR(piecePoints(document().pieces[2]).front().x, 100, 0.02f);
    EXPECT_EQ(std::get<Placement>(document().pieces[2].record).rotation, 30) << "never dragged";
    const auto& door = std::get<EndPoints>(document().pieces[3].record);
    EXPECT_NEAR(door.first.x, 100, 0.02f);
    EXPECT_NEAR(door.second.x, 100, 0.02f);
    EXPECT_NEAR(door.distance(), 80, 0.02f);
    EXPECT_NEAR((door.first.y + door.second.y) / 2, 200, 0.02f);
}

// Taking the first part of a piece of several lines its other parts up beside it again, once
// another part has been moved away: offsets from the first part, none for a part that stays.
TEST_F(EditorJourney, TheFirstPartLinesTheOthersUp) {
    start();
    open("createLevel");
    wait(500);
    struct Case {
        PieceKind kind;
        std::optional<ZombieKind> zombie;
        std::size_t shaped;  // the point dragged away first
        std::vector<std::optional<Vec2>> others;
    };
    const Case cases[] = {
        {PieceKind::rope, {}, 1, {Vec2{10, 10}}},
        {PieceKind::snake, {}, 1, {Vec2{20, 0}}},
        {PieceKind::TNTBlast,
         {},
         6,
         {Vec2{20, 0}, Vec2{40, 0}, Vec2{60, 0}, Vec2{80, 0}, Vec2{100, 0}, Vec2{120, 0}}},
        {PieceKind::movingZombiePath, {}, 4, {Vec2{20, 0}, Vec2{40, 0}, Vec2{60, 0}, Vec2{80, 0}}},
        {PieceKind::bossZombie, {}, 4, {Vec2{20, 0}, Vec2{40, 0}, Vec2{60, 0}, Vec2{80, 0}}},
        {PieceKind::zombie, ZombieKind::ghost, 1, {Vec2{0, 0}}},
        {PieceKind::pendulum, {}, 1, {Vec2{0, 50}}},
        // The dragger's release puts the target area 50 right of and below the flip picture,
        // where it stays when the picture is taken.
        {PieceKind::flip, {}, 1, {Vec2{0, 0}, Vec2{-30, 0}, std::nullopt}},
    };
    const auto rows = paletteRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        document().pieces.clear();
        open("createLevel");
        wait(300);
        const auto row = std::ranges::find_if(
            rows, [&](const PaletteRow& r) { return r.kind == c.kind && r.zombie == c.zombie; });
        togglePanel(kPanelClosed);
        place(static_cast<std::size_t>(row - rows.begin()), {150, 160});
        togglePanel(kPanelOpen);
        const std::vector<Vec2> dropped = piecePoints(document().pieces.back());
        if (c.kind == PieceKind::flip) {
            EXPECT_EQ(dropped[3], dropped[0] + kFlipTarget) << "it came along";
        }
        const Vec2 away = onStage(dropped.at(c.shaped)) + Vec2{1, 1};
        drag({away, away + Vec2{10, 15}, away + Vec2{20, 30}});
        const std::vector<Vec2> shaped = piecePoints(document().pieces.back());
        if (c.kind == PieceKind::flip) {
            EXPECT_EQ(shaped[3], shaped[0] + kFlipTarget);
        }
        const Vec2 grip = onStage(shaped.front());
        drag({grip, grip + Vec2{-20, 10}, grip + Vec2{-40, 20}});
        const std::vector<Vec2> points = piecePoints(document().pieces.back());
        ASSERT_EQ(points.size(), c.others.size() + 1);
        EXPECT_NE(points.front(), shaped.front());
        for (std::size_t k = 0; k < c.others.size(); ++k) {
            const Vec2 want = c.others[k] ? points.front() + *c.others[k] : shaped[k + 1];
            EXPECT_NEAR(points[k + 1].x, want.x, 0.02f) << "point " << k + 1;
            EXPECT_NEAR(points[k + 1].y, want.y, 0.02f) << "point " << k + 1;
        }
    }

    // A laser tank's sector goes back to its first edges when the tank is taken.
    document().pieces = {newPiece(PieceKind::laserTank, {0, 150})};
    open("createLevel");
    wait(300);
    const auto tank = [&] { return std::get<LaserTankRecord>(document().pieces.back().record); };
    const LaserTankRecord fresh = tank();
    const Vec2 edge = onStage(sectorPoint(fresh, 1));
    drag({edge, edge + Vec2{0, 10}, edge + Vec2{0, 20}});
    EXPECT_GT(tank().angle1, 20);
    const Vec2 body = onStage(fresh.position) + Vec2{-8, 0};
    drag({body, body + Vec2{-10, 0}, body + Vec2{-20, 0}});
    EXPECT_EQ(tank().angle1, fresh.angle1);
    EXPECT_EQ(tank().angle2, fresh.angle2);

    // A lift door's switch follows the door on its first drag only: the palette's for a new door.
    Piece door = newPiece(PieceKind::liftDoor, {0, 150});
    std::get<LiftDoorRecord>(door.record).button.position = {-100, 100};
    document().pieces = {door};
    open("createLevel");
    wait(300);
    const auto lift = [&] { return std::get<LiftDoorRecord>(document().pieces.back().record); };
    for (Vec2 by : {Vec2{30, 0}, Vec2{30, 0}}) {
        const Vec2 grab = onStage(lift().door.position + Vec2{10, -40});
        drag({grab, grab + by * 0.5f, grab + by});
    }
    EXPECT_NEAR(lift().button.position.x, lift().door.position.x - 20 - 30 / 0.7f, 0.05f)
        << "the second drag leaves the switch where the first put it";
}

// "Menu" leaves the editor for the tunnel map.
TEST_F(EditorJourney, MenuGoesToTheTunnelMap) {
    start();
    open("createLevel");
    wait(500);
    tap({22, 306});
    until("menu");
    EXPECT_EQ(scene(), "menu");
}

TEST_F(EditorJourney, TheOverlaysChooseByTouch) {
    start();
    open("createLevel");
    wait(500);

    // Shots: three saws, the first a hammer, theme 2, at least 4.
    tap({436, 14});
    until("overlay_scene");
    tap({110 + 42 * 3, 34});
    tap({150 + 80 * 2, 62 + 21});
    tap({110 + 42 * 1, 238});
    tap({110 + 42 * 3, 268});
    tap({455, 298});
    wait(500);
    const LevelSettings& settings = document().settings;
    EXPECT_EQ(settings.totalSaw, 3);
    EXPECT_EQ(settings.orderTable, (std::vector<int>{3, 1, 1, 1, 1}));
    EXPECT_EQ(settings.theme, 2);
    EXPECT_EQ(settings.minimumSaw, 4);

    // Fortune: a double tap on the zombie, then tap-down saws, three of them.
    togglePanel(kPanelClosed);
    place(4, {150, 150});
    place(25, {250, 150});
    togglePanel(kPanelOpen);
    doubleTap({150, 150});
    until("Fortune_overlay_scene");
    tap({150 + 90 * 2, 135});
    tap({200 + 45 * 2, 190});
    tap({455, 298});
    wait(500);
    const auto& fortune = std::get<ZombieRecord>(document().pieces[0].record);
    EXPECT_EQ(fortune.bonusType, SawKind::tapDown);
    EXPECT_EQ(fortune.bonusCount, 3);

    // Riders: Cool first, "None" second, an angel fourth; "None" keeps its place, the gap writes nothing.
    doubleTap({250, 150});
    until("zombieGroup_overlay");
    auto at = [](int place, int code) {
        return Vec2{112 + 18 * static_cast<float>(place - 1), 58 + 27 * static_cast<float>(code - 1)};
    };
    tap(at(1, 3));
    tap(at(2, 9));
    tap(at(4, 8));
    tap({462, 16});
    wait(500);
    EXPECT_EQ(std::get<PathRecord>(document().pieces[1].record).riders, (std::vector<int>{3, 9, 8}));

    tap(kPlay);
    wait(300);
    auto file = LevelFile::read(written());
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->totalSaw, 3);
    EXPECT_EQ(file->minimumSaw, 4);
    EXPECT_EQ(file->movingZombiePath.at(0).riders, (std::vector<int>{3, 9, 8}));
    EXPECT_EQ(file->movingZombiePath.at(0).riderCount(), 2);
    EXPECT_EQ(file->zombie.at(0).bonusCount, 3);
}

TEST_F(EditorJourney, AWriteThatFailsIsReportedAndTheEditorStays) {
    start();
    open("createLevel");
    wait(500);
    // A folder where the file should go: nothing can be written there.
    std::filesystem::create_directories(written());
    tap(kPlay);
    wait(1500);
    EXPECT_EQ(scene(), "createLevel");
    ASSERT_TRUE(game().popups.top()) << "the alert says why";
    EXPECT_FALSE(std::filesystem::is_regular_file(written()));
}

}  // namespace
}  // namespace gw

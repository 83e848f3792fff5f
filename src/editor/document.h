#pragma once
// What the editor has placed: each piece as the very record that level play reads, in display
// order (back to front), with the level's own values beside them. The writer turns a document into
// a level file and `rebuildDocument` turns a level file back into a document.
#include "world/level_file.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gw {

// One kind per palette entry and per list of the file; magnets, wooden boxes and see-saws are the
// editor's own and play never builds them.
enum class PieceKind {
    zombie,
    bouncyWall,
    bouncyMetal,
    bounceBackObj,
    liftDoor,
    slidingDoor,
    flyingObj,
    laserTank,
    platform,
    magnet,
    booster,
    woodenBox,
    hook,
    rope,
    snake,
    TNTBlast,
    movingZombiePath,
    bossZombie,
    coin,
    pendulum,
    fourT,
    breakableWall,
    unbreakableWall,
    metalWall,
    closePipe,
    curvyPipe,
    barrel,
    wheel,
    rotatingObject,
    seeSaw,
    flip,
};

struct PieceKindRow {
    PieceKind kind;
    std::string_view key;   // the file's list
    std::string_view name;  // the tag written as each record's `name`
};
const PieceKindRow& pieceKindRow(PieceKind kind);
std::span<const PieceKindRow> pieceKindRows();

using PieceRecord = std::variant<Placement, ZombieRecord, RopeRecord, EndPoints, TntRecord, PathRecord,
                                 BossRecord, PendulumRecord, LiftDoorRecord, LaserTankRecord, FlipRecord>;

struct Piece {
    PieceKind kind;
    PieceRecord record;
    // Its first drag has ended: a lift door's switch, and a new flip switch's target area, no
    // longer follow it. A flip switch rebuilt from a file starts so.
    bool released = false;
    bool operator==(const Piece&) const = default;
};

// A piece of `kind` as the palette drops it at `at`: every value the file needs is set, so that
// a piece never touched again still writes a playable record.
Piece newPiece(PieceKind kind, engine::Vec2 at);
// A zombie of `type` ("normal", "fortune", "ghost"...) dropped at `at`.
Piece newZombie(ZombieKind kind, engine::Vec2 at);

// The world points of a piece: its place, or every part of a piece made of several.
std::vector<engine::Vec2> piecePoints(const Piece& piece);
// Moves every point of the piece by `by`.
void movePiece(Piece& piece, engine::Vec2 by);
// Puts point `index` of `piecePoints` at `at`; an index past the last moves nothing.
void setPiecePoint(Piece& piece, std::size_t index, engine::Vec2 at);
// What taking a piece of several parts by its first part does to the others: they line up
// beside it as a new piece of the kind starts, except a lift door's switch and a flip switch's
// target area after the first drag, and a boss's hot dogs, which stay.
void relineFromFirst(Piece& piece);
// A flip switch's target area starts, and starts again when its dragger is let go, this far right
// of and below the flip picture.
inline constexpr engine::Vec2 kFlipTarget{50, 50};

// A pendulum's force and damping as chosen on the picker: kept, and written, as the picker's
// texts ("250", "0.05"); a pendulum never given a choice writes its numbers.
void chooseSwing(PendulumRecord& pendulum, const std::string& force, const std::string& damping);

// What the shots overlay leaves and the world's zoom.
struct LevelSettings {
    int totalSaw = 0;               // 0: none chosen, written as 5
    std::vector<int> orderTable;    // saw codes 1 to 4 by shot; 0 where a shot has none
    std::optional<int> theme;       // 1 to 4
    std::optional<int> minimumSaw;  // 1 to 8
    float zoom = 0.7f;              // the world's scale, written as `defaultScale`
    float pan = 240;                // the world group's x on screen
    bool operator==(const LevelSettings&) const = default;
};

inline constexpr float kDefaultZoom = 0.7f;
inline constexpr int kDefaultTotalSaw = 5;
inline constexpr int kDefaultMinimumSaw = 3;

// Pieces above the save line are not written: at 0.5 the line is the world's middle, and it
// rises as the world is zoomed in.
float saveLine(float zoom);

struct LevelDocument {
    Placement arrow{{-350, 90}, 0, {}};  // the launcher marker
    std::vector<Piece> pieces;           // back to front
    LevelSettings settings;
    ExtraKeys extra;  // keys of a rebuilt file that the editor does not show, written back as they were

    void bringToFront(std::size_t index);
    bool operator==(const LevelDocument&) const = default;
};

// The name of the documents file that "Play" writes: the level's number ("12"), else
// "level-play.txt".
std::string levelFileName(std::optional<int> level);
// Where shipped level `level` stands among the resources: "levels/level-12.txt".
std::string shippedLevelName(int level);

}  // namespace gw

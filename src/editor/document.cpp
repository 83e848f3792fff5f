/*
 * Creates the editor's pieces and moves their parts. newPiece picks the record type for a kind and
 * sets its starting layout, and relineFromFirst brings the parts back beside the first one.
 * Reading, moving and setting points all walk the record through forEachPoint, so an index means
 * the same point in each of them. The tie between a kind and its record type is made only in
 * newPiece, and the other functions go by the type the record holds.
 */
#include "editor/document.h"

#include <array>
#include <cmath>
#include <numbers>

namespace gw {
namespace {

using engine::Vec2;
using K = PieceKind;

// Rows stand in the order of the enum, because pieceKindRow uses the kind as an index. Names are
// not unique: bouncyWall and bouncyMetal share one, so only the key tells their lists apart.
constexpr std::array<PieceKindRow, 31> kPieceKinds{{
    {K::zombie, "zombie", ""},
    {K::bouncyWall, "bouncyWalls", "bouncyWall"},
    {K::bouncyMetal, "bouncyMetal", "bouncyWall"},
    {K::bounceBackObj, "bounceBackObj", "bounceBackObj"},
    {K::liftDoor, "liftDoor", "door"},
    {K::slidingDoor, "slidingDoor", "slidingDoor"},
    {K::flyingObj, "flyingObj", "flyingObj"},
    {K::laserTank, "laserTank", "laserTank"},
    {K::platform, "platform", "platform"},
    {K::magnet, "magnet", "magnetCurve"},
    {K::booster, "booster", "boost"},
    {K::woodenBox, "woodenBox", "woodenBox"},
    {K::hook, "hook", "hook"},
    {K::rope, "rope", "rope"},
    {K::snake, "snake", "snake"},
    {K::TNTBlast, "TNTBlast", "TNTBlast"},
    {K::movingZombiePath, "movingZombiePath", "movingZombiePath"},
    {K::bossZombie, "bossZombie", "bossZombie"},
    {K::coin, "coin", "brain"},
    {K::pendulum, "pendulum", "pendulum"},
    {K::fourT, "fourT", "fourT"},
    {K::breakableWall, "breakableWall", "breakableWall"},
    {K::unbreakableWall, "unbreakableWall", "unbreakableWall"},
    {K::metalWall, "metalWall", "metalWall"},
    {K::closePipe, "closePipe", "closePipe"},
    {K::curvyPipe, "curvyPipe", "curvyPipe"},
    {K::barrel, "barrel", "barrel"},
    {K::wheel, "wheel", "wheel"},
    {K::rotatingObject, "rotatingObject", "rotating"},
    {K::seeSaw, "seeSaw", "seeSaw"},
    {K::flip, "flip", "flip"},
}};

// Stops the build when a row is out of order or left out in the middle. It walks only the rows
// there are, so a kind added at the end of the enum also needs a row and a larger array size.
static_assert([] {
    for (std::size_t i = 0; i < kPieceKinds.size(); ++i) {
        if (static_cast<std::size_t>(kPieceKinds[i].kind) != i) return false;
    }
    return true;
}());

// Where the other parts of a new piece stand from its first, and where they go back to when the
// first part is dragged.
constexpr Vec2 kRopeTail{10, 10};
constexpr float kPointStep = 20;  // snake, TNT, moving path and boss points
constexpr Vec2 kPendulumFace{0, 50};
constexpr Vec2 kLiftSwitch{-20, 0};
constexpr Vec2 kFlipSwitch{-30, 0};
// A laser tank's sector edges: straight ahead, and towards a point 30 ahead and 10 above.
constexpr float kTankAngle1 = 0;
// About -18.4 degrees; y grows downwards, so a point above has a negative y. Not constexpr,
// because std::atan2 is not guaranteed to be usable in a constant expression.
const float kTankAngle2 = std::atan2(-10.f, 30.f) * 180 / std::numbers::pi_v<float>;

std::vector<Vec2> offsets(Vec2 at, std::initializer_list<Vec2> steps) {
    std::vector<Vec2> points;
    for (Vec2 step : steps) points.push_back(at + step);
    return points;
}

// Calls f on every point of the record, so that reading and moving them agree.
template <class R, class F>
void forEachPoint(R& record, F&& f) {
    using T = std::remove_const_t<R>;
    // T has its const removed, so a read-only walk and a changing one take the same branch. The
    // order of the calls to f is the numbering that setPiecePoint uses, and a record type without
    // a branch would silently have no points.
    if constexpr (std::is_same_v<T, Placement>) {
        f(record.position);
    } else if constexpr (std::is_same_v<T, ZombieRecord>) {
        f(record.position);
        // Other zombies have a single point; their dragger is neither listed nor moved.
        if (record.kind == ZombieKind::ghost) f(record.dragger);
    } else if constexpr (std::is_same_v<T, RopeRecord>) {
        f(record.head);
        f(record.tail);
    } else if constexpr (std::is_same_v<T, EndPoints>) {
        f(record.first);
        f(record.second);
    } else if constexpr (std::is_same_v<T, TntRecord>) {
        for (auto& p : record.fuse) f(p);
    } else if constexpr (std::is_same_v<T, PathRecord>) {
        for (auto& p : record.corners) f(p);
    } else if constexpr (std::is_same_v<T, BossRecord>) {
        // Corners come before cakes, so with five corners the first cake is point 5. Adding a
        // corner shifts the index of every cake.
        for (auto& p : record.corners) f(p);
        for (auto& p : record.cakes) f(p);
    } else if constexpr (std::is_same_v<T, PendulumRecord>) {
        f(record.base.position);
        f(record.face.position);
    } else if constexpr (std::is_same_v<T, LiftDoorRecord>) {
        f(record.door.position);
        f(record.button.position);
    } else if constexpr (std::is_same_v<T, LaserTankRecord>) {
        // The sector's angles are not points, so moving the tank leaves them as they are.
        f(record.position);
    } else if constexpr (std::is_same_v<T, FlipRecord>) {
        f(record.source);
        f(record.sourceEnd);
        f(record.button);
        f(record.target);
    }
}

}  // namespace

const PieceKindRow& pieceKindRow(PieceKind kind) {
    // No range check: the kind must be one of the enum's own values.
    return kPieceKinds[static_cast<std::size_t>(kind)];
}

std::span<const PieceKindRow> pieceKindRows() {
    return kPieceKinds;
}

Piece newZombie(ZombieKind kind, Vec2 at) {
    ZombieRecord zombie;
    // The type text and the kind say the same thing twice and have to be set together.
    zombie.type = std::string(zombieKindRow(kind).type);
    zombie.kind = kind;
    zombie.position = at;
    if (kind == ZombieKind::ghost) zombie.dragger = at;
    return {K::zombie, zombie};
}

Piece newPiece(PieceKind kind, Vec2 at) {
    switch (kind) {
        case K::zombie: return newZombie(ZombieKind::normal, at);
        case K::liftDoor: {
            LiftDoorRecord door;
            door.door.position = at;
            door.button.position = at + kLiftSwitch;
            return {kind, door};
        }
        // Here `at` is the middle of an 80-point span, while for a rope or snake it is the first
        // end.
        case K::slidingDoor: return {kind, EndPoints{at + Vec2{0, -40}, at + Vec2{0, 40}, {}}};
        case K::laserTank: {
            LaserTankRecord tank;
            tank.position = at;
            tank.angle1 = kTankAngle1;
            tank.angle2 = kTankAngle2;
            return {kind, tank};
        }
        case K::rope: return {kind, RopeRecord{at, at + kRopeTail, {}}};
        case K::snake: return {kind, EndPoints{at, at + Vec2{kPointStep, 0}, {}}};
        // The bomb stands 10 past the last fuse point until the plunger is dragged, then 20.
        case K::TNTBlast:
            return {
                kind,
                TntRecord{offsets(at, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}, {110, 0}}), {}}};
        case K::movingZombiePath:
            return {kind, PathRecord{offsets(at, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}}), {1}, {}}};
        case K::bossZombie:
            return {kind, BossRecord{offsets(at, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}}), {}, {}}};
        case K::pendulum: {
            PendulumRecord pendulum;
            pendulum.base.position = at;
            pendulum.face.position = at + kPendulumFace;
            pendulum.force = 100;
            pendulum.damping = 0.05f;
            return {kind, pendulum};
        }
        case K::flip: {
            // A target area from the start, so that a switch never shaped still plays.
            FlipRecord flip;
            flip.source = at;
            flip.sourceEnd = at;
            flip.button = at + kFlipSwitch;
            flip.target = at + kFlipTarget;
            return {kind, flip};
        }
        case K::fourT: {
            Placement pipe{at, 0, {}};
            // This text carries no quote marks, while the texts that chooseSwing stores do.
            pipe.extra.entries.emplace_back("scaleFactor", "1");
            return {kind, pipe};
        }
        // The remaining kinds are a single Placement. A new kind with any other record needs its
        // own case, or it would get this one without complaint.
        default: return {kind, Placement{at, 0, {}}};
    }
}

void relineFromFirst(Piece& piece) {
    // Leaves the first point alone and spaces the rest to its right: with step 20 and a first
    // point at (100, 50), the third goes to (140, 50). An empty list is left as it is, since the
    // loop never reaches front().
    auto lineUp = [](std::vector<Vec2>& points, float step) {
        for (std::size_t k = 1; k < points.size(); ++k)
            points[k] = points.front() + Vec2{step * static_cast<float>(k), 0};
    };
    std::visit(
        [&](auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, ZombieRecord>) {
                if (r.kind == ZombieKind::ghost) r.dragger = r.position;
            } else if constexpr (std::is_same_v<R, RopeRecord>) {
                r.tail = r.head + kRopeTail;
            } else if constexpr (std::is_same_v<R, EndPoints>) {
                // Sliding doors use the same record, so the kind has to be checked; their second
                // end stays where it is.
                if (piece.kind == K::snake) r.second = r.first + Vec2{kPointStep, 0};
            } else if constexpr (std::is_same_v<R, TntRecord>) {
                // The seventh point lands 6 x 20 = 120 from the first, where newPiece had put it
                // at 110.
                lineUp(r.fuse, kPointStep);
            } else if constexpr (std::is_same_v<R, PathRecord> || std::is_same_v<R, BossRecord>) {
                lineUp(r.corners, kPointStep);
            } else if constexpr (std::is_same_v<R, PendulumRecord>) {
                r.face.position = r.base.position + kPendulumFace;
            } else if constexpr (std::is_same_v<R, LiftDoorRecord>) {
                if (!piece.released) r.button.position = r.door.position + kLiftSwitch;
            } else if constexpr (std::is_same_v<R, LaserTankRecord>) {
                r.angle1 = kTankAngle1;
                r.angle2 = kTankAngle2;
            } else if constexpr (std::is_same_v<R, FlipRecord>) {
                // The end and the button go back every time, even after release; only the target
                // is spared then.
                r.sourceEnd = r.source;
                r.button = r.source + kFlipSwitch;
                if (!piece.released) r.target = r.source + kFlipTarget;
            }
        },
        piece.record);
}

std::vector<Vec2> piecePoints(const Piece& piece) {
    std::vector<Vec2> points;
    std::visit([&](const auto& record) { forEachPoint(record, [&](Vec2 p) { points.push_back(p); }); },
               piece.record);
    return points;
}

void movePiece(Piece& piece, Vec2 by) {
    std::visit([&](auto& record) { forEachPoint(record, [&](Vec2& p) { p = p + by; }); }, piece.record);
}

void setPiecePoint(Piece& piece, std::size_t index, Vec2 at) {
    std::size_t i = 0;
    // The counter advances on every point and all but the chosen one are assigned to themselves.
    // For index 1 of a rope the head is passed at 0 and the tail, at 1, goes to `at`.
    std::visit([&](auto& record) { forEachPoint(record, [&](Vec2& p) { p = i++ == index ? at : p; }); },
               piece.record);
}

void chooseSwing(PendulumRecord& pendulum, const std::string& force, const std::string& damping) {
    // std::stof throws on text that does not begin with a number, so the picker's texts must be
    // numeric. Both are parsed before any stored entry is touched.
    pendulum.force = std::stof(force);
    pendulum.damping = std::stof(damping);
    for (const auto& [key, text] : {std::pair{"force", &force}, std::pair{"damping", &damping}}) {
        // Entries from an earlier choice go first, so that each key stands once however often the
        // player's swing is chosen again.
        std::erase_if(pendulum.extra.entries,
                      [name = key](const auto& entry) { return entry.first == name; });
        // The writer puts a record's own keys after play's, so the text stands in the file.
        pendulum.extra.entries.emplace_back(key, "\"" + *text + "\"");
    }
}

float saveLine(float zoom) {
    // At the default zoom of 0.7 the line is at 320 - 448 = -128, and at 1 it is at -320; smaller
    // values lie higher.
    return 320 - 640 * zoom;
}

void LevelDocument::bringToFront(std::size_t index) {
    if (index >= pieces.size()) return;
    // Taken out before the erase, which shifts later pieces down by one. Bringing index 0 of A, B,
    // C to the front gives B, C, A, so indexes held from before no longer fit.
    Piece piece = std::move(pieces[index]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    pieces.push_back(std::move(piece));
}

std::string levelFileName(std::optional<int> level) {
    // A numbered level's file has no extension; only the fallback name carries one.
    return level ? std::to_string(*level) : "level-play.txt";
}

std::string shippedLevelName(int level) {
    return "levels/level-" + std::to_string(level) + ".txt";
}

}  // namespace gw

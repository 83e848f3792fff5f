/*
 * Holds the table that gives each placeable kind its label, handling and tap action, with the
 * lookups built on it. A row makes a new piece, and a placed piece is led back to its row by its
 * kind, and for a zombie by its zombie kind too. The grid helpers stand apart from the table and
 * decide whether a piece snaps and where a coordinate lands.
 */
#include "editor/palette.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace gw {
namespace {

using K = PieceKind;
using Z = ZombieKind;
using H = Handling;
using T = TapAction;

// The order is the panel's order, eight to a line, and the panel passes a row's index back when a
// sample is touched. The array size must grow with the table: a row too many does not compile,
// while a missing one leaves a blank row at the end.
constexpr std::array<PaletteRow, 40> kRows{{
    {"normal", K::zombie, Z::normal, H::drag, T::remove},
    {"one-hit", K::zombie, Z::normal1, H::drag, T::remove},
    {"shield", K::zombie, Z::shield, H::drag, T::remove},
    {"exploding", K::zombie, Z::exploding, H::drag, T::remove},
    {"fortune", K::zombie, Z::fortune, H::drag, T::bonus},
    {"angel", K::zombie, Z::angel, H::drag, T::remove},
    {"ninja", K::zombie, Z::weaponed, H::drag, T::remove},
    {"cool", K::zombie, Z::cool, H::drag, T::remove},
    {"bouncy wall", K::bouncyWall, {}, H::ring, T::none},
    {"bouncy metal", K::bouncyMetal, {}, H::ring, T::none},
    {"mushroom", K::bounceBackObj, {}, H::ring, T::none},
    {"wrench", K::rotatingObject, {}, H::drag, T::none},
    {"see-saw", K::seeSaw, {}, H::drag, T::turn90},
    {"lift door", K::liftDoor, {}, H::parts, T::turnDoor},
    {"sliding door", K::slidingDoor, {}, H::ring, T::none},
    {"crow", K::flyingObj, {}, H::drag, T::none},
    {"laser tank", K::laserTank, {}, H::parts, T::none},
    {"platform", K::platform, {}, H::ring, T::none},
    {"magnet", K::magnet, {}, H::drag, T::turn10},
    {"booster", K::booster, {}, H::drag, T::none},
    {"wooden box", K::woodenBox, {}, H::ring, T::none},
    {"hook", K::hook, {}, H::drag, T::none},
    {"rope", K::rope, {}, H::parts, T::none},
    {"snake", K::snake, {}, H::parts, T::none},
    {"TNT", K::TNTBlast, {}, H::parts, T::none},
    {"moving path", K::movingZombiePath, {}, H::parts, T::riders},
    {"boss", K::bossZombie, {}, H::parts, T::addCake},
    {"brain", K::coin, {}, H::drag, T::none},
    {"pendulum", K::pendulum, {}, H::parts, T::swingForce},
    {"ghost", K::zombie, Z::ghost, H::parts, T::none},
    {"flip switch", K::flip, {}, H::parts, T::none},
    {"infected", K::zombie, Z::infected, H::drag, T::none},
    {"four-way pipe", K::fourT, {}, H::drag, T::mirror},
    {"breakable", K::breakableWall, {}, H::ring, T::none},
    {"unbreakable", K::unbreakableWall, {}, H::ring, T::none},
    {"metal wall", K::metalWall, {}, H::ring, T::none},
    {"closed pipe", K::closePipe, {}, H::ring, T::none},
    {"curved pipe", K::curvyPipe, {}, H::ring, T::none},
    {"barrel", K::barrel, {}, H::drag, T::remove},
    {"wheel", K::wheel, {}, H::drag, T::none},
}};

}  // namespace

std::span<const PaletteRow> paletteRows() {
    return kRows;
}

const PaletteRow& paletteRowOf(const Piece& piece) {
    const auto* zombie = std::get_if<ZombieRecord>(&piece.record);
    for (const PaletteRow& row : kRows) {
        if (row.kind != piece.kind) continue;
        // Zombies share one piece kind, so their own kind must match as well. A zombie with no
        // kind set, or with one absent from the table, matches nothing and ends in the throw
        // below.
        if (!zombie || (zombie->kind && row.zombie == *zombie->kind)) return row;
    }
    throw std::logic_error("a piece of no palette kind");
}

Piece newPalettePiece(const PaletteRow& row, engine::Vec2 at) {
    return row.zombie ? newZombie(*row.zombie, at) : newPiece(row.kind, at);
}

bool snapsToGrid(const Piece& piece) {
    switch (piece.kind) {
        case K::unbreakableWall:
        case K::breakableWall:
        case K::closePipe:
        case K::metalWall:
        case K::bouncyWall:
        case K::bouncyMetal: break;
        default: return false;
    }
    // The kinds let through above must hold a Placement, or std::get throws. A new kind added to
    // the switch has to meet this too.
    const float turn = std::get<Placement>(piece.record).rotation;
    float square = std::fmod(turn, 90.f);
    // fmod keeps the sign of the turn, so negative remainders are brought into 0 to 90: a turn of
    // -89 gives 1 and snaps, as 91 does, while 45 does not.
    if (square < 0) square += 90;
    return square < 2;
}

float snapDown(float value) {
    float rest = std::fmod(value, kSnapGrid);
    // Without this step a negative value would be raised towards zero. As it is, -5 has the rest
    // 1.33 and lands on -6.33, and 20 has the rest 1.01 and lands on 18.99.
    if (rest < 0) rest += kSnapGrid;
    return value - rest;
}

}  // namespace gw

#pragma once
// The palette: one row per kind the designer can place, in the panel's order, with how its pieces
// are held, turned and tapped. Every other part of the editor reads a kind's behaviour from here.
#include "editor/document.h"

#include <optional>
#include <span>
#include <string_view>

namespace gw {

// How a placed piece follows the finger.
enum class Handling {
    drag,   // the whole piece follows the finger
    ring,   // as drag, and its release shows the turning ring
    parts,  // its first part moves the whole piece; every other part moves alone
};

// What a tap on a piece's body does.
enum class TapAction {
    none,
    remove,     // a double tap takes it away
    bonus,      // a double tap opens the fortune overlay
    mirror,     // a double tap mirrors it
    turn10,     // a single tap turns it 10 degrees
    turn90,     // a single tap turns it 90 degrees, a double tap takes it away
    turnDoor,   // a double tap on the door turns it a quarter, to 90, 180, 270, 360, then 90 again
    addCake,    // a double tap on the first point adds a hot dog, up to 5
    riders,     // a double tap on the first point opens the riders overlay
    swingForce  // a double tap on the face opens the force picker
};

struct PaletteRow {
    std::string_view label;  // under the sample in the panel
    PieceKind kind;
    std::optional<ZombieKind> zombie;  // for the zombie rows
    Handling handling;
    TapAction tap;
};

std::span<const PaletteRow> paletteRows();
// The row a piece was placed from.
const PaletteRow& paletteRowOf(const Piece& piece);
// A new piece of the row's kind with its first point at `at`.
Piece newPalettePiece(const PaletteRow& row, engine::Vec2 at);

// Walls and pipes standing square (within 2 degrees of a quarter turn) snap to a grid of 6.33
// points while dragged, each coordinate lowered to the grid line at or below it.
inline constexpr float kSnapGrid = 6.33f;
bool snapsToGrid(const Piece& piece);
float snapDown(float value);

// The most hot dogs a boss can be given by taps; a record may bring more.
inline constexpr std::size_t kMostCakes = 5;

}  // namespace gw

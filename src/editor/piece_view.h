#pragma once
// How a piece looks in the editor: drawn from its record alone, with the pictures play shows, so
// that what the designer sees is where play will put it. The parts that take touches are handed
// to a hook with what each stands for.
#include "editor/document.h"
#include "engine/display/group.h"

#include <functional>

namespace gw {

// What a touched part of a piece stands for.
struct PartId {
    enum class Role {
        whole,  // the piece's body, or the first part of a piece made of several: moves the whole piece
        point,  // point `index` of the piece (`piecePoints`), moved alone
        arrow,  // the direction arrow of a lift door or a laser tank
        angle,  // edge `index` (1 or 2) of a laser tank's firing sector
    };
    Role role = Role::whole;
    std::size_t index = 0;
    bool operator==(const PartId&) const = default;
};

using PartHook = std::function<void(engine::DisplayObject& part, PartId id)>;

// Draws the piece into `into`, whose frame is the world's.
void drawPiece(engine::Group& into, const Piece& piece, const PartHook& hook);

// A laser tank's sector edges stand this far from it.
inline constexpr float kSectorRadius = 30;
engine::Vec2 sectorPoint(const LaserTankRecord& tank, int edge);

// The point a whole-piece drag holds and the turning ring turns about.
engine::Vec2 pieceAnchor(const Piece& piece);

}  // namespace gw

/*
 * Checks that the piece kinds and the palette agree in both directions, and which pieces snap to
 * the grid. A piece made from a palette row must lead back to that same row.
 */
#include "editor/palette.h"
#include "editor/piece_view.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(PaletteTest, EveryKindHasARowAndAPieceOfItsOwnKind) {
    for (const PieceKindRow& kind : pieceKindRows()) {
        bool listed = false;
        for (const PaletteRow& row : paletteRows()) listed = listed || row.kind == kind.kind;
        EXPECT_TRUE(listed) << kind.key;
    }
    for (const PaletteRow& row : paletteRows()) {
        const Piece piece = newPalettePiece(row, {10, 20});
        // Compares addresses, so two rows whose pieces could not be told apart would fail here
        // even with equal contents.
        EXPECT_EQ(&paletteRowOf(piece), &row) << row.label;
        EXPECT_EQ(pieceAnchor(piece), (engine::Vec2{10, 20})) << row.label << ": placed under the finger";
    }
}

TEST(PaletteTest, SquareWallsSnapDownToTheGrid) {
    struct Case {
        PieceKind kind;
        float rotation;
        bool snaps;
    };
    // The walls that snap are 1 to 1.5 degrees past a right angle, while the two at 89.5 and -0.5
    // fall just short of one. The last two sit at exactly 0 and still do not snap, so the kind
    // matters too.
    for (const Case& c : std::initializer_list<Case>{{PieceKind::breakableWall, 1.5f, true},
                                                     {PieceKind::metalWall, 91, true},
                                                     {PieceKind::bouncyMetal, 181.5f, true},
                                                     {PieceKind::closePipe, 89.5f, false},
                                                     {PieceKind::unbreakableWall, -0.5f, false},
                                                     {PieceKind::platform, 0, false},
                                                     {PieceKind::curvyPipe, 0, false}}) {
        Piece piece = newPiece(c.kind, {0, 0});
        std::get<Placement>(piece.record).rotation = c.rotation;
        EXPECT_EQ(snapsToGrid(piece), c.snaps) << pieceKindRow(c.kind).key << " at " << c.rotation;
    }
    EXPECT_NEAR(snapDown(10), 6.33f, 1e-4f);
    // Snapping rounds towards minus infinity: cutting towards zero would give -6.33 here.
    EXPECT_NEAR(snapDown(-10), -12.66f, 1e-4f);
}

}  // namespace
}  // namespace gw

/*
 * Keeps the looks of six zombie kinds in one table and answers two questions from it: what a face
 * looks like and where it stands. Both public functions go through rowOf(), so a kind without a
 * row throws in either of them. A new kind that takes its look from here needs just a row.
 */
#include "zombies/faces.h"

#include <array>
#include <stdexcept>

namespace gw {

using namespace std::chrono_literals;

namespace {
// The frames are cells of a grid, and `frames` may be less than the grid holds: normal1 has 120 /
// 30 = 4 columns and 92 / 46 = 2 rows, 8 cells for 7 frames. The blink counts frames from 1, so no
// number in it may be above `frames`.
struct FaceRow {
    ZombieKind kind;
    const char* sheet;
    engine::Vec2 frame;
    int frames;
    engine::Vec2 sheetSize;
    std::vector<int> blink;
    engine::Millis blinkTime;
    HalfPicture upper, lower;
    float lowered;  // it stands this much below its record
};

const std::vector<FaceRow>& rows() {
    // Built at the first call and kept until the program ends, so the references that rowOf()
    // hands out stay valid.
    static const std::vector<FaceRow> table{
        {ZombieKind::normal,
         "sprites/Zombie Faces/normal.png",
         {30, 38},
         8,
         {120, 76},
         {1, 2, 3, 4, 5, 6, 5, 7, 5, 7, 5, 7, 5, 6, 5, 4, 3, 2, 1},
         1800ms,
         {"sprites/Zombie Faces/laughing-up-dead.png", {28, 21}},
         {"sprites/Zombie Faces/laughingdown-dead.png", {26, 20}},
         0},
        // Its pictures are named the wrong way round: the one called down is the upper half.
        {ZombieKind::normal1,
         "sprites/Zombie Faces/normal1.png",
         {30, 46},
         7,
         {120, 92},
         {1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 6, 5, 4, 3, 2, 1},
         1500ms,
         {"sprites/Zombie Faces/normal_down.png", {29, 23}},
         {"sprites/Zombie Faces/normal_up.png", {27, 17}},
         5},
        // The ice zombie's lower half is its upper picture drawn smaller.
        {ZombieKind::cool,
         "sprites/Zombie Faces/freeze.png",
         {29, 38},
         6,
         {58, 114},
         {1, 2, 3, 4, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 4, 3, 2, 1},
         3200ms,
         {"sprites/Zombie Faces/freezeUp.png", {26, 20}},
         {"sprites/Zombie Faces/freezeUp.png", {24, 15}},
         0},
        {ZombieKind::angel,
         "sprites/Zombie Faces/angel.png",
         {29, 34},
         5,
         {58, 102},
         {1, 2, 3, 4, 5, 4, 3, 2, 1},
         1600ms,
         {"sprites/Zombie Faces/AngelUp.png", {28, 19}},
         {"sprites/Zombie Faces/Angeldown.png", {27, 18}},
         0},
        {ZombieKind::shield,
         "sprites/Zombie Faces/shield.png",
         {28, 36},
         5,
         {56, 108},
         {1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 3, 2, 1},
         2200ms,
         {"sprites/Zombie Faces/KnightUp.png", {29, 23}},
         {"sprites/Zombie Faces/Knightdown.png", {26, 21}},
         0},
        // A ninja throws knives instead of halves: it is never given any.
        {ZombieKind::weaponed,
         "sprites/Zombie Faces/ninja.png",
         {36, 38},
         7,
         {108, 114},
         {1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 6, 5, 4, 3, 2, 1},
         2000ms,
         {},
         {},
         0},
    };
    return table;
}

const FaceRow& rowOf(ZombieKind kind) {
    for (const FaceRow& row : rows())
        if (row.kind == kind) return row;
    // Reached by kinds that bring a look of their own, such as exploding and fortune.
    throw std::invalid_argument("not a one-body zombie kind");
}
}  // namespace

FaceLook faceLook(ZombieKind kind) {
    const FaceRow& row = rowOf(kind);
    return {engine::ImageSheet::grid(row.sheet, row.frame, row.frames, row.sheetSize),
            {.name = "seq1", .frames = row.blink, .time = row.blinkTime, .loopCount = 1},
            row.upper,
            row.lower};
}

engine::Vec2 facePosition(ZombieKind kind, engine::Vec2 at) {
    // Adding to y moves a face down: a normal1 record at (100, 200) stands at (100, 205), while a
    // row with 0 stays on its record.
    return at + engine::Vec2{0, rowOf(kind).lowered};
}

}  // namespace gw

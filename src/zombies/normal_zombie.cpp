#include "zombies/normal_zombie.h"

#include "zombies/zombie.h"

#include <array>
#include <stdexcept>

namespace gw {

using namespace std::chrono_literals;

namespace {
struct NormalRow {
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

const std::array<NormalRow, 2>& rows() {
    static const std::array<NormalRow, 2> table{{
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
    }};
    return table;
}
}  // namespace

std::unique_ptr<Zombie> makeNormalZombie(engine::DisplayContext& context, Attempt& attempt, ZombieKind kind,
                                         engine::Vec2 at) {
    for (const NormalRow& row : rows()) {
        if (row.kind != kind) continue;
        FaceLook look{engine::ImageSheet::grid(row.sheet, row.frame, row.frames, row.sheetSize),
                      {.name = "seq1", .frames = row.blink, .time = row.blinkTime, .loopCount = 1},
                      row.upper,
                      row.lower};
        return std::make_unique<Zombie>(context, attempt, kind, at + engine::Vec2{0, row.lowered},
                                        std::move(look));
    }
    throw std::invalid_argument("not a normal zombie kind");
}

}  // namespace gw

#include "world/zombie_points.h"

#include <array>
#include <utility>

namespace gw {

namespace {
// The boss and the laser tank pay by their own rules: the boss by its health, the tank nothing.
constexpr std::array kRows{
    std::pair{Type1::normal, ZombiePoints{25, 25, 125, 140, 50, 25, 25}},
    std::pair{Type1::normal1, ZombiePoints{25, 25, 125, 140, 50, 25, 25}},
    std::pair{Type1::cool, ZombiePoints{50, 25, 175, 190, 35, 75, 75}},
    std::pair{Type1::shield, ZombiePoints{50, 35, 175, 190, 50, 75, 75}},
    std::pair{Type1::weaponed, ZombiePoints{150, 25, 175, 190, 50, 0, 75}},
    std::pair{Type1::exploding, ZombiePoints{50, 25, 150, 165, 50, 50, 50}},
    std::pair{Type1::fortune, ZombiePoints{400, 25, 275, 290, 50, 175, 175}},
    std::pair{Type1::ghost, ZombiePoints{200, 0, 250, 250, 0, 150, 150}},
    std::pair{Type1::infected, ZombiePoints{70, 100, 250, 265, 50, 150, 150}},
    std::pair{Type1::bossZombie, ZombiePoints{}},
    std::pair{Type1::laserTank, ZombiePoints{}},
};
constexpr ZombiePoints kNothing{};
}  // namespace

const ZombiePoints& zombiePoints(Type1 kind) {
    for (const auto& [k, row] : kRows)
        if (k == kind) return row;
    return kNothing;  // the angel, and anything that is no zombie
}

}  // namespace gw

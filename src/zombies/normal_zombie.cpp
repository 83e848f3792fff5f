/*
 * Builds a plain Zombie for the two normal kinds, with its look from faceLook and its place
 * adjusted by facePosition, and throws for another kind.
 */
#include "zombies/normal_zombie.h"

#include "zombies/faces.h"
#include "zombies/zombie.h"

#include <stdexcept>

namespace gw {

std::unique_ptr<Zombie> makeNormalZombie(engine::DisplayContext& context, Attempt& attempt, ZombieKind kind,
                                         engine::Vec2 at) {
    if (kind != ZombieKind::normal && kind != ZombieKind::normal1)
        throw std::invalid_argument("not a normal zombie kind");
    return std::make_unique<Zombie>(context, attempt, kind, facePosition(kind, at), faceLook(kind));
}

}  // namespace gw

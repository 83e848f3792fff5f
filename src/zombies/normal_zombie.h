#pragma once
// The two one-hit zombies, "normal" and "normal1": the reference members of the family, with no
// rule of their own beyond the shared kill path. They differ only in their rows.
#include "engine/base/geometry.h"
#include "world/zombie_kinds.h"

#include <memory>

namespace engine {
struct DisplayContext;
}

namespace gw {

class Attempt;
class Zombie;

// A normal zombie of `kind` (normal or normal1) for a record placed at `at`; the caller inserts it.
std::unique_ptr<Zombie> makeNormalZombie(engine::DisplayContext& context, Attempt& attempt, ZombieKind kind,
                                         engine::Vec2 at);

}  // namespace gw

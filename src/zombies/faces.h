#pragma once
// The faces of the one-body zombies, one row each: sheet, idle blink, dead halves, and how far
// below its record a face stands. Kinds with rules of their own take their look from here too.
#include "zombies/zombie.h"

namespace gw {

FaceLook faceLook(ZombieKind kind);
// Where a face of `kind` stands for a record placed at `at`.
engine::Vec2 facePosition(ZombieKind kind, engine::Vec2 at);

}  // namespace gw

#pragma once
// The boost screen's instruction overlays: on level 6 a note that levels now cost energy, on
// levels 8, 12 and 22 a dimmed screen whose arrow points at the free power to choose.
#include "engine/display/group.h"

namespace gw {

class Game;

// Built anew at each call into `parent`, transparent for the caller to fade in; nothing for a
// level without an instruction.
engine::Group* getLevelInstruction(Game& game, engine::Group& parent, int level);

}  // namespace gw

#pragma once
// "Note!": the confirmation that resets the player's progress. Yes forgets every level result and
// unlock, the goals and the settings file, as on a first run; the wallet, the weapon saws, the
// consent and social flags and the goal counters stay. Its place is inside an overlay over the
// tunnel map, which rebuilds itself when that overlay closes.
#include "engine/display/group.h"

namespace gw {

struct Menus;

// Built transparent on the popup stack as "resetGame".
engine::Group& ResetGameAlert(Menus& menus);

// The reset itself.
void resetProgress(Menus& menus);

}  // namespace gw

#pragma once
// The end of a decided attempt: the outcome of the world's rules, applied. A win gives its coins
// or gem through the wallet and its energy point back through the energy clock, stores the level
// record in the player database, the progress and the goal counter in their files, and completes
// its goals; a loss stores its play time. The result popup is the caller's.
#include "world/level_outcome.h"

namespace gw {

class Level;

LevelOutcome applyLevelEnd(Level& level, bool won);

}  // namespace gw

#pragma once
// What a level holds before anyone plays it: the enemies that must die for a win, and what its
// zombies and objects add to the maximum score (the end of the level adds the saw term).
#include "world/level_file.h"

namespace gw {

struct LevelTally {
    // Standing zombies that must die, riders other than angels, bosses and laser tanks. Angels
    // and records that build nothing (an unknown type, an unknown rider code) are not enemies.
    int enemies = 0;
    // Every weight, earnable or not: an angel's 500 counts, and each standing zombie that moves
    // the combo counter adds the counter's new value too (the k-th adds k + 1).
    int maxPossibleScore = 0;
};

LevelTally tallyLevel(const LevelFile& level);

}  // namespace gw

#pragma once
// The seeding, at the tunnel map's first entry of a run: every stored file is read (missing ones
// are made with their defaults, older ones gain the keys they lack), the launch is counted, the
// player database gets the tables and rows it is missing, and the sounds are loaded.
#include "core/player_db.h"

#include <vector>

namespace gw {

class Game;

void seedStoredData(Game& game);

// The shipped goal list; an unreadable list leaves the goal table empty and says so.
std::vector<GoalDefinition> readGoalDefinitions(const Game& game);

}  // namespace gw

#pragma once
// Saves made as far into the campaign as a tool needs, as play would have left them.
namespace gw {
class Game;
}

namespace drive {

// Every level before `level` started and won with three stars, and `level` the highest unlocked
// (past the last level: every level won).
void winLevelsBefore(gw::Game& game, int level);

}  // namespace drive

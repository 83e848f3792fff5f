/*
 * Writes a game's saves as if each level before a given one had been won: weapon unlocks and win
 * records level by level, then the progress of every tunnel.
 */
#include "progress.h"

#include "core/constants.h"
#include "core/game.h"
#include "play/level.h"

#include <algorithm>
#include <chrono>

namespace drive {

void winLevelsBefore(gw::Game& game, int level) {
    using namespace std::chrono_literals;
    for (int done = 1; done < level; ++done) {
        gw::unlockWeaponSaws(game.saves.gameData, done);  // as that level's start left them
        game.db.recordWin(done, 30s, 1000, 3);
    }
    auto& progress = game.saves.levelData.edit();
    // A level past the last one is held at the last.
    const int reached = std::min(level, gw::totalEpisode * gw::totalLevelPerEdpi);
    const int tunnel = gw::tunnelOf(reached);
    // Progress counts levels over the whole campaign, not within a tunnel: earlier tunnels hold
    // their last level's number, later ones 0.
    for (int t = 1; t <= gw::totalEpisode; ++t)
        progress.tunnel(t) = t < tunnel ? t * gw::totalLevelPerEdpi : t == tunnel ? reached : 0;
}

}  // namespace drive

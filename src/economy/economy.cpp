/*
 * Connects the energy clock and the hourly bonus to the game's own wallet, saves and scheduler.
 */
#include "economy/economy.h"

#include "core/game.h"

namespace gw {

Economy::Economy(Game& g)
    : game(g),
      energy(g.wallet, g.saves.kpData, g.runtime.clock(), g.runtime.scheduler()),
      bonus(g.app, g.saves.gameData, g.wallet, g.runtime.scheduler(), g.runtime.events()) {}

}  // namespace gw

#pragma once
// The economy of one run: the energy store with its refill clock and the hourly free coins. Both
// keep their state from their first use to the end of the run, so the app owns one Economy beside
// the Game and hands it to the screens that show counters, refills and the shop.
#include "economy/energy_clock.h"
#include "economy/hourly_bonus.h"
#include "engine/display/group.h"

namespace gw {

class Game;

class Economy {
public:
    explicit Economy(Game& game);
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    Game& game;
    EnergyClock energy;
    HourlyBonus bonus;
    // The hourly-bonus popup a free-coins button opened last, while it is open.
    engine::Ref<engine::Group> bonusPopup;
};

}  // namespace gw

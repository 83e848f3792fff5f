/*
 * Decides whether a level costs energy and spends the point at most once per attempt, with the
 * attempt's energyFlag as the record.
 */
#include "launcher/energy_point.h"

#include "economy/economy.h"
#include "world/attempt.h"
#include "world/level_outcome.h"

namespace gw {

bool LevelPlace::paying() const {
    return !trial && !isFreeLevel(level, highestUnlockedLevel);
}

bool takeEnergyPoint(Attempt& attempt, Economy& economy, LevelPlace place) {
    if (attempt.energyFlag || !place.paying()) return false;
    attempt.energyFlag = true;
    economy.energy.spendPoint();
    return true;
}

}  // namespace gw

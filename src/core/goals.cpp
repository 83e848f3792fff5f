#include "core/goals.h"

#include "core/device_time.h"
#include "core/player_db.h"
#include "core/wallet.h"

namespace gw {

bool Goals::unlockGoal(int n) {
    // Goal 11 stands in the list but is never completed.
    if (n == static_cast<int>(Goal::neverMarked)) return false;
    bool marked = false;
    for (const GoalRecord& goal : db_.goalsWithPriority(n)) {
        if (goal.complete) continue;
        // Found by its priority and marked by its number: the shipped list keeps the two equal.
        if (db_.completeGoal(n, compactDateTime(deviceSeconds(clock_)))) marked = true;
    }
    if (marked) wallet_.announce();
    return marked;
}

}  // namespace gw

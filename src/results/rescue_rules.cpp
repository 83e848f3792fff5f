/*
 * Holds the rescue's decisions as plain functions that keep no state and change nothing. They turn
 * an answer into the flags the popups pass to the level, and saved counts, unlocks and HUD stock
 * into the choice of wording, offer and arrow position. A flag not named in an answer stays empty,
 * which leaves the level's value alone.
 */
#include "results/rescue_rules.h"

namespace gw {

TurnFlags rescueFlags(RescueAnswer answer) {
    switch (answer) {
        case RescueAnswer::usePowers:
            return {.rescueAttempts = 2,
                    .rescueScreen = true,
                    .gameOverScreen = true,
                    .gameOverFlag = false,
                    .afterRescueSawAdded = false,
                    .doNotCall = true,
                    .shouldCall = true,
                    .retryAnimStarted = false,
                    .pauseFlag = false,
                    .hudButtonsActive = true};
        // Lifts the pause and nothing more, since rescueScreen1 calls the game-over hook straight
        // after.
        case RescueAnswer::declinePowers: return {.pauseFlag = false};
        case RescueAnswer::bought:
            return {.rescueAttempts = 2,
                    .rescueScreen = true,
                    .gameOverScreen = true,
                    .gameOverFlag = false,
                    .afterRescueSawAdded = false,
                    .doNotCall = false,
                    .pauseFlag = false,
                    .hudButtonsActive = true};
        // The same as a purchase, except that doNotCall is left as it stands.
        case RescueAnswer::videoPaid:
            return {.rescueAttempts = 2,
                    .rescueScreen = true,
                    .gameOverScreen = true,
                    .gameOverFlag = false,
                    .afterRescueSawAdded = false,
                    .pauseFlag = false,
                    .hudButtonsActive = true};
        case RescueAnswer::skipped:
            return {.rescueScreen = true, .afterRescueSawAdded = false, .pauseFlag = false};
    }
    return {};
}

namespace {
// The fields passed in are named for the lock but hold true once unlocked; a missing value counts
// as locked.
bool on(const std::optional<bool>& unlocked) {
    return unlocked.value_or(false);
}
}  // namespace

bool nothingUsable(const KpData& w, const GameData& u, const PowerStock& p) {
    // Stock and unlock must both hold for the same kind: three fire saws with fire still locked
    // count for nothing.
    const bool usable = (w.normalCount > 0 && on(u.normalLocked)) || (w.fireCount > 0 && on(u.fireLocked)) ||
                        (w.hammerCount > 0 && on(u.hammerLocked)) ||
                        (w.tapDownCount > 0 && on(u.tapdownLocked)) || (p.bigSaw > 0 && on(u.BigSawLocked)) ||
                        (p.spike > 0 && on(u.SpikeBallLocked)) || (p.skip > 0 && on(u.SkipLocked));
    return !usable;
}

// Looks at counts alone, unlike nothingUsable: a single saw of a locked kind makes this false,
// though nothing may be usable.
bool nothingInStock(const KpData& w, const PowerStock& p) {
    return w.normalCount == 0 && w.fireCount == 0 && w.hammerCount == 0 && w.tapDownCount == 0 &&
           p.bigSaw == 0 && p.spike == 0 && p.skip == 0;
}

bool offersHammerSaws(const GameData& unlocks) {
    return on(unlocks.hammerLocked);
}

// The targets lie 50 apart: 1 gives 90, 2 gives 140, 3 gives 190. Any other value falls back to
// 90.
float arrowX(int target) {
    switch (target) {
        case 2: return 140;
        case 3: return 190;
        default: return 90;
    }
}

}  // namespace gw

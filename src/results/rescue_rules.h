#pragma once
// What the two rescues decide, as plain functions: the turn's flags each answer writes, whether
// anything is left to play with, and what the buy-saws rescue offers.
#include "core/stored_files.h"
#include "results/level_hooks.h"

namespace gw {

inline constexpr int kRescuePrice = 5;     // gems for the rescue saws
inline constexpr int kRescueSawCount = 3;  // saws bought
inline constexpr int kCountdownStart = 5;  // seconds on the rescue's clock
inline constexpr int kCountdownTicks = 6;  // the last shows 0 again, silently

enum class RescueAnswer { usePowers, declinePowers, bought, videoPaid, skipped };

// Written before anything the answer sends.
TurnFlags rescueFlags(RescueAnswer answer);

// No weapon saw or power that the player could still ready: each is out of stock or locked.
bool nothingUsable(const KpData& wallet, const GameData& unlocks, const PowerStock& powers);
// Nothing in stock at all, locked or not: the question asks to purchase instead.
bool nothingInStock(const KpData& wallet, const PowerStock& powers);

// The saws that three gems buy: hammer saws once the hammer is unlocked.
bool offersHammerSaws(const GameData& unlocks);

// Where the arrow stands over the HUD's power button: 1 spike, 2 big saw, 3 Skip.
float arrowX(int target);

}  // namespace gw

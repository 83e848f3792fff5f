#pragma once
// Goals are counted in the background by whatever they count, which completes a goal by its
// number. Completing one marks it in the goal table with its time and redraws the balance labels;
// it pays nothing. Goal 11 is never marked.
#include <cstdint>

namespace engine {
class WallClock;
}

namespace gw {

class PlayerDb;
class Wallet;

// The goal numbers, as the shipped goal list numbers them (a goal's number is its position).
enum class Goal : int {
    threeStarLevels = 1,  // ten levels won with three stars
    socialLogin = 2,
    reachLevel50 = 3,
    socialFriends = 4,
    shieldZombies = 5,
    coins5000 = 6,
    shareMessage = 7,
    thirdTunnel = 8,
    ghostZombies = 9,
    fortuneZombies = 10,
    neverMarked = 11,
    explosionKills = 12,
    brains = 13,
    angelsSaved = 14,
    hammerKills = 16,
    attemptsGivenUp = 17,
    zombieKills = 18,
    powersUsed = 19,
    reachLevel100 = 20,
    bossZombies = 21,
    friendsRanking = 22,
};

class Goals {
public:
    Goals(PlayerDb& db, Wallet& wallet, const engine::WallClock& clock)
        : db_(db), wallet_(wallet), clock_(clock) {}

    // Marks goal n complete unless it is already, or is goal 11. True when it marked it.
    bool unlockGoal(int n);
    bool unlockGoal(Goal goal) { return unlockGoal(static_cast<int>(goal)); }

private:
    PlayerDb& db_;
    Wallet& wallet_;
    const engine::WallClock& clock_;
};

}  // namespace gw

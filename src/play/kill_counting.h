#pragma once
// The kills of an attempt: each counted death lowers the enemies left, counts for the kill goal
// and, from the second kill of one shot on, pays its number in combo points. When no enemy is
// left and no angel has been hit, play stops and the win is announced 2000 ms later, unless an
// angel is hit meanwhile.
#include <chrono>

namespace gw {

class Level;

inline constexpr std::chrono::milliseconds winCountdown{2000};
inline constexpr int zombieKillsGoalTarget = 300;
inline constexpr int angelsSavedGoalTarget = 5;

class KillCounting {
public:
    explicit KillCounting(Level& level);

private:
    void killed();
    void win();

    Level& level_;
    bool countingDown_ = false;
};

}  // namespace gw

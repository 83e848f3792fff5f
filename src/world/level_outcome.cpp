/*
 * Turns the facts of a finished level into one result and leaves applying it to the caller.
 * computeOutcome first fills what a win and a loss share: score, maximum, a copy of the tunnel
 * progress, and the level's record with this attempt's time added. A win goes on through win,
 * which rates the stars, pays for new ones, updates the record and hands the tunnel's star total
 * to unlock. Stars and rewards are measured against the record as it stood before the win, so the
 * record's score and stars change only after both.
 */
#include "world/level_outcome.h"

#include "engine/base/math.h"

#include <algorithm>
#include <cstdint>

namespace gw {
namespace {

// Goals a level's end completes, by their numbers in the goal file.
constexpr int kTenThreeStarWinsGoal = 1;
constexpr int kLevel50Goal = 3;
constexpr int kCoinsGoal = 6, kCoinsGoalBalance = 5000;
constexpr int kThirdTunnelGoal = 8;
constexpr int kLevel100Goal = 20;
constexpr int kThreeStarWinsForGoal = 10;
constexpr int kFreeLevelHighest = 6;  // reaching level 6 ends free play on levels 1 to 5

struct TunnelStars {
    int total = 0;      // the tunnel's stars
    int lastLevel = 0;  // its last level's
};

// A level without a row in `records` adds nothing, and lastLevel then stays 0.
TunnelStars tunnelStars(std::span<const LevelStats> records, int tunnel) {
    TunnelStars stars;
    int first = (tunnel - 1) * kLevelsPerTunnel + 1, last = tunnel * kLevelsPerTunnel;
    for (int level = first; level <= last && level <= static_cast<int>(records.size()); ++level) {
        int levelStars = records[static_cast<std::size_t>(level - 1)].stars;
        stars.total = engine::addCapped(stars.total, levelStars);
        if (level == last) stars.lastLevel = levelStars;
    }
    return stars;
}

// Coins for stars newly earned over the best; a first three-star win above the free levels pays
// a gem instead.
void reward(LevelOutcome& out, int level, int previousStars, engine::Random& random) {
    // Zero or negative when the win earned no more than the stored stars; no branch below pays for
    // that.
    int newStars = out.stars - previousStars;
    if (level > kFreeLevels && previousStars == 0 && out.stars == 3) {
        out.gemsWon = 1;
    } else if (newStars == 3) {
        out.coinsWon = random.uniformInt(135, 150);
    } else if (newStars == 2) {
        out.coinsWon = random.uniformInt(85, 100);
    } else if (newStars == 1) {
        out.coinsWon = random.uniformInt(40, 50);
    }
    out.coinsCredited = 2 * out.coinsWon;
}

void unlock(LevelOutcome& out, int level, TunnelStars stars) {
    int tunnel = tunnelOf(level), next = level + 1;
    int& here = out.tunnels[static_cast<std::size_t>(tunnel - 1)];
    int tunnelEnd = tunnel * kLevelsPerTunnel;
    bool hasNextTunnel = tunnel < kTunnelCount;
    // `tunnel` counts from 1, so as an index it names the following tunnel.
    if (level == tunnelEnd && hasNextTunnel && out.tunnels[static_cast<std::size_t>(tunnel)] == 0) {
        out.selectLevel = MapTunnel::current;
        out.unlockEpisode = true;
    } else if (here < next) {
        if (next <= tunnelEnd) here = next;
        out.tearDownNow = true;
    }
    if (!hasNextTunnel) return;
    int& after = out.tunnels[static_cast<std::size_t>(tunnel)];
    // Replaying an earlier level gets here too: once the tunnel's last level is won, stars gained
    // anywhere in the tunnel can open the next one. Coming second, it replaces the `current`
    // chosen above with `next`.
    if (after == 0 && here == tunnelEnd && stars.lastLevel >= 1 &&
        stars.total >= kTunnelOpeningStars[static_cast<std::size_t>(tunnel - 1)]) {
        out.selectLevel = MapTunnel::next;
        out.unlockEpisode = true;
        after = tunnelEnd + 1;
        if (after == 2 * kLevelsPerTunnel + 1) out.goalsCompleted.push_back(kThirdTunnelGoal);
    }
}

void win(LevelOutcome& out, const LevelEnd& end, engine::Random& random) {
    const int level = end.level;
    const LevelStats before = out.record;
    out.stars = winStars(out.score, out.maximum);
    bool free = isFreeLevel(level, highestUnlockedLevel(end.tunnels));
    out.popup = level == kLevelCount ? ResultPopup::gameComplete : ResultPopup::levelComplete;
    out.energyFigure = free ? EnergyFigure::free : EnergyFigure::returned;
    if (!free) out.energy = std::min(engine::addCapped(end.energy, 1), kFullEnergy);

    if (before.stars != 3 && out.stars == 3) {
        out.threeStarWins = engine::addCapped(end.threeStarWins, 1);
        // Equality lists the goal when the counter reaches 10, not at 11 and beyond.
        if (out.threeStarWins == kThreeStarWinsForGoal) out.goalsCompleted.push_back(kTenThreeStarWinsGoal);
    }

    // The records predate this win, so its gain is added here: a total of 64 with 1 star on this
    // level becomes 66 after three stars, enough for tunnel 2 at 65. A weaker replay takes nothing
    // off.
    TunnelStars stars = tunnelStars(end.records, tunnelOf(level));
    if (level == tunnelOf(level) * kLevelsPerTunnel) stars.lastLevel = out.stars;
    if (out.stars > before.stars)
        stars.total = engine::addCapped(stars.total, std::int64_t{out.stars} - before.stars);

    reward(out, level, before.stars, random);
    // Counts the doubled coins: a balance of 4800 with 100 shown reaches 5000.
    if (engine::addCapped(end.coins, out.coinsCredited) >= kCoinsGoalBalance)
        out.goalsCompleted.push_back(kCoinsGoal);

    // Stored stars follow the best score, even when a lower-scoring win earned more stars.
    bool fastest = end.playTime < before.bestTime || before.bestTime == std::chrono::seconds{0};
    out.record.bestTime = fastest ? end.playTime : before.bestTime;
    if (before.score < out.score) {
        out.record.score = out.score;
        out.record.stars = out.stars;
    }

    // The last level has no successor, so the progress stays as copied.
    if (level == kLevelCount) return;
    unlock(out, level, stars);
    if (level + 1 == 50) out.goalsCompleted.push_back(kLevel50Goal);
    if (level + 1 == 100) out.goalsCompleted.push_back(kLevel100Goal);
}

}  // namespace

// Takes the last open tunnel's entry, not the largest, relying on later tunnels holding higher
// levels.
int highestUnlockedLevel(const TunnelProgress& tunnels) {
    int highest = 0;
    for (int level : tunnels) {
        if (level > 0) highest = level;
    }
    return highest;
}

bool isFreeLevel(int level, int highestUnlocked) {
    return level <= kFreeLevels && highestUnlocked < kFreeLevelHighest;
}

int sawBonus(int totalSaw, int usedSawCount) {
    return std::max(totalSaw - usedSawCount, 0) * kSawPoints;
}

double scoreShare(int score, int maximum) {
    return maximum > 0 ? 100.0 * score / maximum : 0.0;
}

// A win earns at least one star, even with no maximum to measure against. Of 10000, 8500 gives
// three stars and 8499 two.
int winStars(int score, int maximum) {
    if (maximum <= 0) return 1;
    // In whole numbers, so that exactly 85 % is three stars.
    auto percent = std::int64_t{100} * score;
    if (percent >= std::int64_t{kThreeStarShare} * maximum) return 3;
    if (percent >= std::int64_t{kTwoStarShare} * maximum) return 2;
    return 1;
}

LevelOutcome computeOutcome(const LevelEnd& end, engine::Random& random) {
    LevelOutcome out;
    // With a built maximum of 10000, four saws and a par of three, this is 11500.
    out.maximum = end.builtMaximum + (end.totalSaw - end.minimumSaw) * kSawPoints;
    out.sawBonus = sawBonus(end.totalSaw, end.usedSawCount);
    out.score = end.zombieScore + out.sawBonus;
    out.share = scoreShare(out.score, out.maximum);
    out.tunnels = end.tunnels;
    out.threeStarWins = end.threeStarWins;
    if (end.level >= 1 && end.level <= static_cast<int>(end.records.size())) {
        out.record = end.records[static_cast<std::size_t>(end.level - 1)];
    }
    // Taken before win can overwrite the record, so the old bests can still be shown.
    out.previousBestScore = out.record.score;
    out.previousBestTime = out.record.bestTime;
    out.record.time += end.playTime;

    if (end.won) {
        win(out, end, random);
    } else {
        out.popup = ResultPopup::levelFail;
        bool free = isFreeLevel(end.level, highestUnlockedLevel(end.tunnels));
        out.energyFigure = free ? EnergyFigure::freeLost : EnergyFigure::lost;
    }
    return out;
}

}  // namespace gw

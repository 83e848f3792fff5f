#pragma once
// The end of a level as plain arithmetic: the score and its share of the maximum, stars, coins or
// a gem, the energy point, the level record, the next unlocked level and tunnel, and the goals a
// win completes. It reads nothing and writes nothing: the level scene applies the outcome
// through the wallet, the player database and the progress file.
#include "core/constants.h"
#include "engine/base/random.h"

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace gw {

inline constexpr int kLevelCount = totalLevel;
inline constexpr int kLevelsPerTunnel = totalLevelPerEdpi;
inline constexpr int kTunnelCount = totalEpisode;
inline constexpr int kFreeLevels = energyLevel;  // levels 1 to 5 cost no energy until level 6 is reached
inline constexpr int kFullEnergy = totalEnergy;
inline constexpr int kSawPoints = 1500;  // each unused saw's bonus, and each tray saw's share of the maximum
inline constexpr int kThreeStarShare = 85, kTwoStarShare = 55;  // percent of the maximum
// Stars a tunnel needs to open the one after it: tunnel 2 opens at 65 in tunnel 1, 3 at 80, 4 at 85.
inline constexpr std::array<int, kTunnelCount - 1> kTunnelOpeningStars{65, 80, 85};

// The progress file's four tunnel entries: each tunnel's highest unlocked level, 0 while locked.
using TunnelProgress = std::array<int, kTunnelCount>;

int highestUnlockedLevel(const TunnelProgress& tunnels);
bool isFreeLevel(int level, int highestUnlocked);

// What the end of a level reads and writes of one level's row of the player database.
struct LevelStats {
    int score = 0;                     // best score
    std::chrono::seconds time{0};      // play time of every attempt together
    std::chrono::seconds bestTime{0};  // fastest win; 0 before the first
    int stars = 0;                     // stars of the best-scoring win; 0 while never won
    int retries = 0;                   // starts of the level

    // Counts a start; true from the second on, which is a retry.
    bool countStart() { return ++retries > 1; }
    bool operator==(const LevelStats&) const = default;
};

int sawBonus(int totalSaw, int usedSawCount);  // never below 0
double scoreShare(int score, int maximum);     // percent; 0 when the maximum is 0 or less
int winStars(int score, int maximum);          // 1 to 3

enum class ResultPopup { levelComplete, gameComplete, levelFail };
// What the result popup says of energy: a point given back, none involved on a free level, the
// point lost, a free level lost. The values are the popup's own.
enum class EnergyFigure { lost = -1, freeLost = 0, returned = 1, free = 2 };
// Which tunnel the map shows when it is next entered.
enum class MapTunnel { next = 1, current = 2 };

struct LevelEnd {
    bool won = false;
    int level = 1;
    TunnelProgress tunnels{1, 0, 0, 0};
    std::span<const LevelStats> records;  // every level's row before this end, level 1 first
    std::chrono::seconds playTime{0};     // this attempt's, pauses left out
    int zombieScore = 0;                  // every point scored in play, combos included
    int builtMaximum = 0;                 // the level's zombies and objects (LevelTally)
    int totalSaw = 0;                     // the tray's size at the end, or the rescue saws'
    int usedSawCount = 0;
    int minimumSaw = 0;
    int coins = 0;  // the wallet's balances now
    int energy = 0;
    int threeStarWins = 0;  // the goal counter of first three-star wins
};

struct LevelOutcome {
    int maximum = 0;  // the built maximum and 1500 for each tray saw beyond par
    int sawBonus = 0;
    int score = 0;
    double share = 0;  // percent of the maximum
    int stars = 0;     // 0 on a loss
    ResultPopup popup = ResultPopup::levelFail;
    EnergyFigure energyFigure = EnergyFigure::lost;
    int previousBestScore = 0;
    std::chrono::seconds previousBestTime{0};

    int coinsWon = 0;  // what the popup shows; the wallet gains twice as much
    int coinsCredited = 0;
    int gemsWon = 0;
    std::optional<int> energy;  // the wallet's energy after a point came back

    LevelStats record;       // this level's row to store
    TunnelProgress tunnels;  // the progress to store
    std::optional<MapTunnel> selectLevel;
    bool unlockEpisode = false;  // the tunnel map offers the next tunnel's unlock, or opens it
    bool tearDownNow = false;    // a win that reached a new level ends the attempt before its popup
    int threeStarWins = 0;
    std::vector<int> goalsCompleted;
};

// `random` draws the coins of newly earned stars.
LevelOutcome computeOutcome(const LevelEnd& end, engine::Random& random);

}  // namespace gw

#pragma once
// What the end of an attempt decides, as plain functions that need no display: the figures the
// result popups count up to, the interstitial turn, where Next and Home lead, and the bookkeeping
// of an attempt that is lost or given up.
#include "core/stored_files.h"

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace gw {

class Game;

// What the level hands a won level's popup.
struct WinFigures {
    int score = 0;
    int previousBest = 0;  // the level's best before this attempt; 0 while never won
    int stars = 1;
    int energyBack = 1;  // 1: the energy point came back; 2: a free level, none was taken
    int coinsWon = 0;    // before doubling: the wallet received twice as many
    int gemsWon = 0;
    int previousBestTime = 0;  // seconds; 0 until the level has been won once
};

// What the level hands a lost level's popup.
struct LossFigures {
    int score = 0;
    int previousBest = 0;
    int energyChange = -1;  // -1 on a paying level, 0 on a free one
};

int highScoreTarget(const WinFigures& f);
// A level won before, now beaten: the badge and the high-score sound.
bool isNewHighScore(const WinFigures& f);
std::string energyText(int energyBack);

// A counter's step towards its target: a random share of target / divisor, and never less than
// 1, so that every counter reaches its target however small it is.
int counterStep(int target, int divisor, engine::Random& random);

// At most one interstitial for every two level starts: true when one is due now, and the count
// starts again whether or not one can be shown.
bool takeInterstitialTurn(int& levelAttempts);

// Where Next leads: the tunnel map when a tunnel must be opened first, else the boost screen.
enum class NextRoute { menu, boost };
NextRoute nextLevelRoute(int finishedLevel, int currEpisode, bool unlockEpisode, const LevelData& progress);

// The level-fail popup offers Next only below the highest unlocked level.
bool failOffersNext(int currLevel, const LevelData& progress);

// The free refill's mark after an attempt lost or given up: taken, and the energy ran out.
EnergyRefill afterLostAttempt(EnergyRefill flag, int energy);
// Counts a lost or given-up attempt towards its goal and marks the free refill, as both the quit
// confirmation and the level-fail popup do.
void countLostAttempt(Game& game);
inline constexpr int kLostAttemptsGoal = 50;

}  // namespace gw

/*
 * Answers the end-of-attempt questions from the values passed in; countLostAttempt() alone reaches
 * into the saves, wallet and goals, and takeInterstitialTurn() changes its caller's counter.
 */
#include "results/result_rules.h"

#include "core/game.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "world/level_outcome.h"

#include <algorithm>

namespace gw {

int highScoreTarget(const WinFigures& f) {
    return std::max(f.score, f.previousBest);
}

bool isNewHighScore(const WinFigures& f) {
    return f.score > f.previousBest && f.previousBest > 0 && f.previousBestTime > 0;
}

std::string energyText(int energyBack) {
    return energyBack == 1 ? "+1" : "0";
}

int counterStep(int target, int divisor, engine::Random& random) {
    // A target of 95 with divisor 10 allows at most 9 a step; a divisor of 0 or less allows the
    // whole target at once.
    const int most = divisor > 0 ? target / divisor : target;
    return std::max(1, random.uniformInt(0, std::max(0, most)));
}

bool takeInterstitialTurn(int& levelAttempts) {
    if (levelAttempts < 2) return false;
    levelAttempts = 0;
    return true;
}

NextRoute nextLevelRoute(int finishedLevel, int currEpisode, bool unlockEpisode, const LevelData& progress) {
    const bool lastOfTunnel = finishedLevel == kLevelsPerTunnel * currEpisode;
    // The upper bound is tested before tunnel(currEpisode + 1) is read, so the last tunnel never
    // asks for one after it.
    const bool nextLocked =
        currEpisode >= 1 && currEpisode < kTunnelCount && progress.tunnel(currEpisode + 1) == 0;
    return unlockEpisode || (lastOfTunnel && nextLocked) ? NextRoute::menu : NextRoute::boost;
}

bool failOffersNext(int currLevel, const LevelData& progress) {
    return currLevel < highestUnlockedLevel(progress.level) && currLevel < kLevelCount;
}

EnergyRefill afterLostAttempt(EnergyRefill flag, int energy) {
    return energy == 0 && flag == EnergyRefill::used ? EnergyRefill::usedAndRanOut : flag;
}

void countLostAttempt(Game& game) {
    const EnergyRefill refill = afterLostAttempt(game.saves.kpData->energyRefillFlag, game.wallet.energy());
    if (refill != game.saves.kpData->energyRefillFlag) game.saves.kpData.edit().energyRefillFlag = refill;
    int& lost = game.saves.goalData.edit().energyCount;
    lost = engine::addCapped(lost, 1);
    // Equality, not "at least": the goal is unlocked on the step from 49 to 50, not again at 51.
    if (lost == kLostAttemptsGoal) game.goals.unlockGoal(Goal::attemptsGivenUp);
}

}  // namespace gw

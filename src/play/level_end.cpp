/*
 * Settles a decided attempt in two steps: it gathers records, saws, play time and wallet into one
 * value for computeOutcome(), then writes what the outcome says. The inputs are read before the
 * first write, so rewards never feed into their own calculation. A trial returns after the music
 * stops, a loss after its few writes, and a win runs on to the goals. The caller must run it once
 * per attempt, since each winning call credits its rewards again.
 */
#include "play/level_end.h"

#include "core/game.h"
#include "economy/economy.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "world/attempt.h"

#include <vector>

namespace gw {

namespace {

// Every level's row as the end of a level reads it, level 1 first.
std::vector<LevelStats> levelStats(PlayerDb& db) {
    // Levels without a row keep default stats, so the vector has kLevelCount entries whatever the
    // database holds.
    std::vector<LevelStats> stats(static_cast<std::size_t>(kLevelCount));
    for (const LevelRecord& row : db.levels()) {
        // Level numbers start at 1 and the index at 0: level 1 goes to index 0, level kLevelCount
        // to the last entry. A row outside that range would land outside the vector, so it is
        // skipped.
        if (row.levelNo < 1 || row.levelNo > kLevelCount) continue;
        stats[static_cast<std::size_t>(row.levelNo - 1)] = {
            .score = row.levelScore,
            .time = std::chrono::seconds{row.levelTime},
            .bestTime = std::chrono::seconds{row.levelBestTime},
            .stars = row.totalStar,
            .retries = row.totalRetry};
    }
    return stats;
}

SelectLevelFlag mapFlag(std::optional<MapTunnel> tunnel) {
    if (!tunnel) return SelectLevelFlag::none;
    return *tunnel == MapTunnel::next ? SelectLevelFlag::nextIfOpen : SelectLevelFlag::current;
}

}  // namespace

LevelOutcome applyLevelEnd(Level& level, bool won) {
    Game& game = level.game;
    Attempt& attempt = level.attempt();
    const std::vector<LevelStats> records = levelStats(game.db);
    const LevelEnd end{.won = won,
                       .level = level.place.level,
                       .tunnels = game.saves.levelData->level,
                       .records = records,
                       .playTime = level.playTime(),
                       .zombieScore = attempt.totalZombieScore(),
                       .builtMaximum = attempt.maxPossibleScore,
                       .totalSaw = attempt.saws.totalSaw(),
                       .usedSawCount = attempt.saws.usedSawCount(),
                       .minimumSaw = level.levelData.minimumSaw,
                       .coins = game.wallet.coins(),
                       .energy = game.wallet.energy(),
                       .threeStarWins = game.saves.goalData->compLevelWith3Stars};
    const LevelOutcome out = computeOutcome(end, attempt.random());

    game.stopSound(gameplayMusicChannel);
    // A trial still gets its outcome for the popup, but no refund, record or save is touched.
    if (level.place.trial) return out;
    game.refunds.BackCoins = 0;  // nothing is paid back any more
    game.refunds.BackGems = 0;
    if (!won) {
        attempt.gameOverScreen = true;
        game.db.recordLoss(end.level, end.playTime);
        level.economy.energy.noteRanOut();
        return out;
    }

    level.buttons().stopPulse();
    if (out.energy) level.economy.energy.givePointBack();
    // The wallet gets coinsCredited, while the result popup is given coinsWon; keep the two
    // figures apart.
    if (out.coinsCredited > 0) game.wallet.addCoins(out.coinsCredited);
    if (out.gemsWon > 0) game.wallet.addGems(out.gemsWon);
    // edit() is reached only when the count has changed, so other wins leave the goal data alone.
    if (out.threeStarWins != end.threeStarWins)
        game.saves.goalData.edit().compLevelWith3Stars = out.threeStarWins;
    game.db.recordWin(end.level, end.playTime, out.score, out.stars);
    if (out.tunnels != end.tunnels) game.saves.levelData.edit().level = out.tunnels;
    if (out.selectLevel) game.app.selectLevelFlag = mapFlag(out.selectLevel);
    if (out.unlockEpisode) game.app.UnlockEpisode = true;
    for (int goal : out.goalsCompleted) game.goals.unlockGoal(goal);
    return out;
}

}  // namespace gw

#include "play/kill_counting.h"

#include "play/level.h"
#include "play/level_buttons.h"
#include "world/attempt.h"
#include "zombies/zombie.h"

namespace gw {

KillCounting::KillCounting(Level& level) : level_(level) {
    Attempt& attempt = level.attempt();
    attempt.events().listen([this](const BalloonRemoved&) { killed(); }, attempt.lifetime());
}

void KillCounting::killed() {
    Attempt& attempt = level_.attempt();
    const int combo = attempt.kills.kill();
    attempt.countGoal(&GoalData::killZombieCount, zombieKillsGoalTarget, Goal::zombieKills);
    if (combo > 0) attempt.addScore(combo);
    // An out-of-shots check that has begun to lose the attempt does not stop the last kill from
    // winning it; a decided attempt, or one already counting down, is left alone.
    if (!countingDown_ && !level_.decided() && attempt.kills.won(attempt.killAngel)) win();
}

void KillCounting::win() {
    countingDown_ = true;
    Attempt& attempt = level_.attempt();
    attempt.pauseFlag = true;
    level_.buttons().stopPulse();
    attempt.levelCompleteFlag = true;
    // Angels standing in the world are saved; riders of a path are not counted.
    engine::Group& world = level_.world();
    for (int i = 0; i < world.numChildren(); ++i) {
        const auto* zombie = dynamic_cast<const Zombie*>(&world.child(i));
        if (zombie && zombie->kind() == ZombieKind::angel && !zombie->isRemoved)
            attempt.countGoal(&GoalData::saveAngelCount, angelsSavedGoalTarget, Goal::angelsSaved);
    }
    attempt.arrowActive = true;
    attempt.after(winCountdown, [&attempt] {
        if (!attempt.killAngel) attempt.events().send(LevelDecided{.won = true});
    });
}

}  // namespace gw

/*
 * Adds up a level's enemies and highest score in two passes: the standing zombies, whose combo
 * counter carries on from one to the next, then the other record lists, where riders are counted
 * path by path.
 */
#include "world/level_tally.h"

#include <type_traits>

namespace gw {

LevelTally tallyLevel(const LevelFile& level) {
    LevelTally tally;
    int combo = 1;
    for (const ZombieRecord& zombie : level.zombie) {
        if (!zombie.kind) continue;
        const ZombieKindRow& row = zombieKindRow(*zombie.kind);
        tally.maxPossibleScore += row.weight;
        // Counted up before it is added: from 1, three such zombies add 2 + 3 + 4 = 9.
        if (row.combo) tally.maxPossibleScore += ++combo;
        if (row.enemy) ++tally.enemies;
    }
    level.forEachList([&](const ObjectListRow& row, const auto& records) {
        auto count = static_cast<int>(records.size());
        tally.maxPossibleScore += row.weight * count;
        if (row.enemy) tally.enemies += count;
        if constexpr (std::is_same_v<std::decay_t<decltype(records)>, std::vector<PathRecord>>) {
            for (const PathRecord& path : records) {
                tally.maxPossibleScore += path.weight();
                tally.enemies += path.enemyCount();
            }
        }
    });
    return tally;
}

}  // namespace gw

/*
 * Turns a level file into live zombies and objects, starting from a tally of the whole file and
 * taking back the enemies whose records built nothing.
 */
#include "play/world_building.h"

#include "objects/build_objects.h"
#include "world/attempt.h"
#include "world/level_file.h"
#include "world/level_tally.h"
#include "zombies/make_zombie.h"
#include "zombies/zombie.h"

namespace gw {

BuiltWorld buildWorld(engine::DisplayContext& context, Attempt& attempt, const LevelFile& level) {
    const LevelTally tally = tallyLevel(level);
    BuiltWorld built{.enemies = tally.enemies, .maxPossibleScore = tally.maxPossibleScore};
    for (const ZombieRecord& record : level.zombie) {
        std::unique_ptr<Zombie> made = makeZombie(context, attempt, record);
        if (!made) {
            // The tally counted a known kind as an enemy; with nothing built, nothing can die.
            if (record.kind && zombieKindRow(*record.kind).enemy) --built.enemies;
            continue;
        }
        Zombie& zombie = attempt.world()->insert(std::move(made));
        // The zombie is inserted before its parts are made, so the halves come after it in the
        // world's order.
        if (zombieKindRow(zombie.kind()).halves) zombie.createParts();
    }
    buildObjects(context, attempt, level);
    return built;
}

}  // namespace gw

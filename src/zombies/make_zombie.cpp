/*
 * Picks the zombie class by the record's kind and passes on the context, the attempt and the
 * record's position. MovingPath::board calls it with a record that has just its kind set, so a
 * rider is built from the record's default values and placed on the route afterwards.
 */
#include "zombies/make_zombie.h"

#include "world/level_records.h"
#include "zombies/angel.h"
#include "zombies/cool_zombie.h"
#include "zombies/exploding_zombie.h"
#include "zombies/fortune_zombie.h"
#include "zombies/ghost_zombie.h"
#include "zombies/infected_zombie.h"
#include "zombies/ninja_zombie.h"
#include "zombies/normal_zombie.h"
#include "zombies/shield_zombie.h"

namespace gw {

std::unique_ptr<Zombie> makeZombie(engine::DisplayContext& context, Attempt& attempt,
                                   const ZombieRecord& record) {
    // The kind is optional, and the switch below dereferences it, so an empty one has to leave
    // here.
    if (!record.kind) return nullptr;
    const engine::Vec2 at = record.position;
    switch (*record.kind) {
        case ZombieKind::normal:
        case ZombieKind::normal1: return makeNormalZombie(context, attempt, *record.kind, at);
        case ZombieKind::cool: return std::make_unique<CoolZombie>(context, attempt, at);
        case ZombieKind::angel: return std::make_unique<Angel>(context, attempt, at);
        case ZombieKind::shield: return std::make_unique<ShieldZombie>(context, attempt, at);
        case ZombieKind::weaponed: return std::make_unique<NinjaZombie>(context, attempt, at);
        case ZombieKind::exploding: return std::make_unique<ExplodingZombie>(context, attempt, at);
        case ZombieKind::fortune:
            return std::make_unique<FortuneZombie>(context, attempt, at, record.bonusType, record.bonusCount);
        case ZombieKind::ghost: return std::make_unique<GhostZombie>(context, attempt, at, record.dragger);
        case ZombieKind::infected: return std::make_unique<InfectedZombie>(context, attempt, at);
    }
    // Reached by a kind with no case above; board skips a null result without using up a slot.
    return nullptr;
}

}  // namespace gw

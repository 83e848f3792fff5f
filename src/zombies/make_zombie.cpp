#include "zombies/make_zombie.h"

#include "world/level_records.h"
#include "zombies/normal_zombie.h"
#include "zombies/zombie.h"

namespace gw {

std::unique_ptr<Zombie> makeZombie(engine::DisplayContext& context, Attempt& attempt,
                                   const ZombieRecord& record) {
    if (!record.kind) return nullptr;
    switch (*record.kind) {
        case ZombieKind::normal:
        case ZombieKind::normal1: return makeNormalZombie(context, attempt, *record.kind, record.position);
        default: return nullptr;  // kinds still to come place nothing yet
    }
}

}  // namespace gw

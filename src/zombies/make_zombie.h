#pragma once
// The one place a zombie record becomes a zombie: each kind's maker, by the record's kind.
#include <memory>

namespace engine {
struct DisplayContext;
}

namespace gw {

class Attempt;
class Zombie;
struct ZombieRecord;

// The zombie a standing record places, not yet inserted; nothing for a record that builds none
// (an unknown type). The caller inserts it, then makes its halves where its row says so.
std::unique_ptr<Zombie> makeZombie(engine::DisplayContext& context, Attempt& attempt,
                                   const ZombieRecord& record);

}  // namespace gw

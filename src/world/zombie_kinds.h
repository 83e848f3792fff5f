#pragma once
// The zombie kinds a level file can place, one row each, and the rider codes of a moving path.
// Kinds differ here only in numbers; what a kind does lives with its class.
#include <optional>
#include <string_view>

namespace gw {

enum class ZombieKind { normal, normal1, cool, shield, exploding, fortune, angel, weaponed, ghost, infected };

struct ZombieKindRow {
    ZombieKind kind;
    std::string_view type;  // the record's `type`, which is also the zombie's stable kind
    int weight;             // what it adds to the level's maximum score
    bool combo;             // it also moves the build's combo counter
    bool enemy;             // it must die for the level to be won
    bool halves;            // its dead halves are made right after it is placed
};

const ZombieKindRow& zombieKindRow(ZombieKind kind);
std::optional<ZombieKind> zombieKindNamed(std::string_view type);

// A moving path builds one rider per code. Angels ride too, but nobody needs to kill them.
struct RiderRow {
    int code;
    ZombieKind kind;
    int weight;   // the path's own weight for it, not the standing zombie's
    bool halves;  // the path makes its dead halves
};

const RiderRow* riderRow(int code);  // nothing for a code that builds no rider

inline bool isEnemy(const RiderRow& rider) {
    return rider.kind != ZombieKind::angel;
}

}  // namespace gw

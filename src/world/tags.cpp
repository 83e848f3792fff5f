/*
 * Turns zombie and saw kinds into the tags that other objects compare. Neither switch has a
 * default, so a compiler that warns about unhandled enumerators can point out a new kind; the
 * returns after them serve values outside the enum.
 */
#include "world/tags.h"

namespace gw {

Tags zombieTags(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::normal: return {Name::zombie, Type::normal, Type1::normal};
        case ZombieKind::normal1: return {Name::zombie, Type::normal1, Type1::normal1};
        case ZombieKind::cool: return {Name::zombie, Type::cool, Type1::cool};
        case ZombieKind::shield: return {Name::zombie, Type::shield, Type1::shield};
        case ZombieKind::exploding: return {Name::zombie, Type::exploding, Type1::exploding};
        case ZombieKind::fortune: return {Name::zombie, Type::fortune, Type1::fortune};
        // With no stable kind, zombiePoints() finds no row for an angel and returns all zeros.
        case ZombieKind::angel: return {Name::zombie, Type::angel, Type1::none};
        case ZombieKind::weaponed: return {Name::zombie, Type::weaponed, Type1::weaponed};
        case ZombieKind::ghost: return {Name::zombie, Type::ghost, Type1::ghost};
        case ZombieKind::infected: return {Name::zombie, Type::infected, Type1::infected};
    }
    return {};
}

Type sawTypeTag(SawKind kind) {
    switch (kind) {
        case SawKind::fire: return Type::fireSaw;
        case SawKind::hammer: return Type::hammer;
        case SawKind::tapDown: return Type::tapDown;
        case SawKind::bigSaw: return Type::bigSaw;
        case SawKind::spike: return Type::spike;
        // Both share one tag, so the tag alone cannot tell them apart.
        case SawKind::normal:
        case SawKind::skip: return Type::saw;
    }
    return Type::saw;
}

}  // namespace gw

/*
 * Bursts the debris where the struck piece stands, converted to world coordinates, before
 * breakApart() takes the group and that piece away.
 */
#include "objects/object_group.h"

#include "world/attempt.h"

namespace gw {

bool ObjectGroup::breakApartAt(const engine::DisplayObject& piece) {
    if (isRemoved || bigSaw_ == BigSaw::leaves) return false;
    engine::Group* world = attempt.world();
    if (pieces_ && world && piece.parent())
        burstDebris(*world, *pieces_,
                    world->contentToLocal(piece.parent()->localToContent(piece.position())));
    return breakApart();
}

}  // namespace gw

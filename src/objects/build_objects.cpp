#include "objects/build_objects.h"

#include "engine/display/group.h"
#include "objects/wall.h"
#include "world/attempt.h"
#include "world/level_file.h"

namespace gw {

namespace {
void buildWalls(engine::DisplayContext& context, Attempt& attempt, WallKind kind,
                const std::vector<Placement>& records) {
    for (const Placement& record : records) attempt.world()->insert(makeWall(context, attempt, kind, record));
}
}  // namespace

void buildObjects(engine::DisplayContext& context, Attempt& attempt, const LevelFile& level) {
    // Lists whose kinds are not in the game yet place nothing.
    buildWalls(context, attempt, WallKind::bouncyWall, level.bouncyWalls);
    buildWalls(context, attempt, WallKind::bouncyMetal, level.bouncyMetal);
    buildWalls(context, attempt, WallKind::platform, level.platform);
    buildWalls(context, attempt, WallKind::breakableWall, level.breakableWall);
    buildWalls(context, attempt, WallKind::unbreakableWall, level.unbreakableWall);
    buildWalls(context, attempt, WallKind::metalWall, level.metalWall);
    buildWalls(context, attempt, WallKind::closePipe, level.closePipe);
    buildWalls(context, attempt, WallKind::curvyPipe, level.curvyPipe);
}

}  // namespace gw

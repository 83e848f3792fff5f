#include "objects/build_objects.h"

#include "engine/display/group.h"
#include "objects/wall.h"
#include "world/attempt.h"
#include "world/level_file.h"
#include "zombies/boss_zombie.h"
#include "zombies/laser_tank.h"
#include "zombies/moving_path.h"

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
    for (const PathRecord& path : level.movingZombiePath)
        makeMovingPath(context, attempt, *attempt.world(), path);
    for (const BossRecord& boss : level.bossZombie) makeBoss(context, attempt, *attempt.world(), boss);
    for (const LaserTankRecord& tank : level.laserTank)
        makeLaserTank(context, attempt, *attempt.world(), tank);
    buildWalls(context, attempt, WallKind::breakableWall, level.breakableWall);
    buildWalls(context, attempt, WallKind::unbreakableWall, level.unbreakableWall);
    buildWalls(context, attempt, WallKind::metalWall, level.metalWall);
    buildWalls(context, attempt, WallKind::closePipe, level.closePipe);
    buildWalls(context, attempt, WallKind::curvyPipe, level.curvyPipe);
}

}  // namespace gw

#pragma once
// A moving path carries a line of zombies, its riders, round a closed route one point a tick,
// 40 points apart, for as long as the level stands: paused or decided, they ride on. Each rider
// is an ordinary zombie of its kind, hit and counted as its kind says; its pictures ride with it.
#include "engine/display/group.h"
#include "world/level_object.h"
#include "zombies/route.h"

#include <memory>

namespace engine {
struct DisplayContext;
}

namespace gw {

struct PathRecord;
class Zombie;

class MovingPath : public engine::Group, public LevelObject {
public:
    MovingPath(engine::DisplayContext& context, Attempt& play, const PathRecord& record);
    engine::DisplayObject& display() override { return *this; }
    // Builds the riders; the path must stand in its group first, as their halves go beside them.
    void board(const PathRecord& record);
    // The Skip sweep takes its riders, never the path.
    void sweptAway() override {}
    const Route& route() const { return route_; }

private:
    void ride(Zombie& rider, RouteWalker place);
    Route route_;
};

// The path a record places, with its riders; the caller inserts it, then calls nothing more.
MovingPath& makeMovingPath(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                           const PathRecord& record);

}  // namespace gw

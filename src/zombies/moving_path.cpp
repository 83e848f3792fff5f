#include "zombies/moving_path.h"

#include "world/attempt.h"
#include "world/level_records.h"
#include "zombies/make_zombie.h"
#include "zombies/zombie.h"

#include <cmath>

namespace gw {

MovingPath::MovingPath(engine::DisplayContext& context, Attempt& play, const PathRecord& record)
    : Group(context), LevelObject(play, {.name = Name::movingZombiePath}), route_(record.corners) {}

void MovingPath::board(const PathRecord& record) {
    // The slots: from the last side back to the first, one every 40 points before each side's end,
    // so the first rider leads the line just before the first corner.
    std::vector<RouteWalker> slots;
    for (int side = route_.sides() - 1; side >= 0; --side) {
        const float length = route_.length(side);
        const int room = static_cast<int>(std::floor(length / kRiderSpacing));
        for (int j = 1; j <= room; ++j)
            slots.push_back({side, 1 - kRiderSpacing * static_cast<float>(j) / length});
    }
    std::size_t next = 0;
    for (int code : record.riders) {
        const RiderRow* row = riderRow(code);
        if (!row || next >= slots.size()) continue;  // a code that builds nothing takes no slot
        ZombieRecord blank;
        blank.kind = row->kind;
        auto made = makeZombie(context(), attempt, blank);
        if (!made) continue;
        Zombie& rider = insert(std::move(made));
        if (row->halves) rider.createParts();
        ride(rider, slots[next++]);
    }
}

void MovingPath::ride(Zombie& rider, RouteWalker place) {
    rider.setPosition(place.at(route_));
    eachFrameWhile(attempt, rider, [this, &rider, place]() mutable {
        place.step(route_);
        rider.setPosition(place.at(route_));
    });
}

MovingPath& makeMovingPath(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                           const PathRecord& record) {
    auto& path = world.insert(std::make_unique<MovingPath>(context, attempt, record));
    path.board(record);
    return path;
}

}  // namespace gw

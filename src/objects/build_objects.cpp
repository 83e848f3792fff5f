/*
 * Turns a level's records into objects in the world group. buildObjects walks the lists, and the
 * type of each record picks one of ObjectMaker's call operators; for Placement records the list
 * then picks the class. An operator either hands back an object, which is turned if its row asks
 * for it and then inserted, or builds straight into the world and returns null. The world must
 * therefore exist before buildObjects is called.
 */
#include "objects/build_objects.h"

#include "engine/display/group.h"
#include "objects/barrel.h"
#include "objects/bouncers.h"
#include "objects/brain.h"
#include "objects/crow.h"
#include "objects/doors.h"
#include "objects/flip_switch.h"
#include "objects/hanging.h"
#include "objects/pipe.h"
#include "objects/snake.h"
#include "objects/tnt.h"
#include "objects/wall.h"
#include "world/attempt.h"
#include "world/level_file.h"
#include "zombies/boss_zombie.h"
#include "zombies/laser_tank.h"
#include "zombies/moving_path.h"

#include "core/game.h"

#include <memory>

namespace gw {

using namespace std::chrono_literals;

namespace {

constexpr engine::Millis kWheelRolls = 500ms;

// What one object list's records build; the world building inserts each and turns it.
struct ObjectMaker {
    engine::DisplayContext& context;
    Attempt& attempt;
    // The pipes of one kind share which end opens next.
    std::shared_ptr<int> fourWayExits = std::make_shared<int>(0);
    // Both counters start at 0 in each buildObjects call; as shared pointers they can live on in
    // the pipes after the maker is gone.
    std::shared_ptr<int> threeWayExits = std::make_shared<int>(0);

    std::unique_ptr<engine::DisplayObject> operator()(ObjectList list, const Placement& at) {
        switch (list) {
            case ObjectList::bouncyWalls: return makeWall(context, attempt, WallKind::bouncyWall, at);
            case ObjectList::bouncyMetal: return makeWall(context, attempt, WallKind::bouncyMetal, at);
            case ObjectList::platform: return makeWall(context, attempt, WallKind::platform, at);
            case ObjectList::breakableWall: return makeWall(context, attempt, WallKind::breakableWall, at);
            case ObjectList::unbreakableWall:
                return makeWall(context, attempt, WallKind::unbreakableWall, at);
            case ObjectList::metalWall: return makeWall(context, attempt, WallKind::metalWall, at);
            case ObjectList::closePipe: return makeWall(context, attempt, WallKind::closePipe, at);
            case ObjectList::curvyPipe: return makeWall(context, attempt, WallKind::curvyPipe, at);
            case ObjectList::booster: return std::make_unique<Booster>(context, attempt, at);
            case ObjectList::bounceBackObj: return std::make_unique<Bouncer>(context, attempt, at);
            case ObjectList::fourT:
                return std::make_unique<Pipe>(context, attempt, PipeKind::fourWay, at, fourWayExits);
            case ObjectList::threeWayObj:
                return std::make_unique<Pipe>(context, attempt, PipeKind::threeWay, at, threeWayExits);
            case ObjectList::hook: return std::make_unique<Hook>(context, attempt, at);
            case ObjectList::coin: return std::make_unique<Brain>(context, attempt, at);
            case ObjectList::flyingObj: return std::make_unique<Crow>(context, attempt, at);
            case ObjectList::rotatingObject: return std::make_unique<Wrench>(context, attempt, at);
            case ObjectList::barrel: return std::make_unique<Barrel>(context, attempt, at);
            case ObjectList::wheel: return wheel(at);
            // A Placement list without a case builds nothing, and buildObjects skips the null.
            default: return nullptr;
        }
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList list, const EndPoints& ends) {
        // Every EndPoints list but snake becomes a sliding door, so a new list of this record type
        // needs a test of its own here.
        if (list == ObjectList::snake) return std::make_unique<Snake>(context, attempt, ends);
        return std::make_unique<SlidingDoor>(context, attempt, ends);
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const RopeRecord& record) {
        return std::make_unique<Rope>(context, attempt, record);
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const TntRecord& record) {
        return std::make_unique<Tnt>(context, attempt, record, attempt.game.app.currLevel);
    }
    // The zombie kinds among the lists put themselves in the world: a boss makes its halves there.
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const PathRecord& record) {
        makeMovingPath(context, attempt, *attempt.world(), record);
        return nullptr;
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const BossRecord& record) {
        makeBoss(context, attempt, *attempt.world(), record);
        return nullptr;
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const PendulumRecord& record) {
        return std::make_unique<Pendulum>(context, attempt, record);
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const LiftDoorRecord& record) {
        return std::make_unique<LiftDoor>(context, attempt, record);
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const LaserTankRecord& record) {
        makeLaserTank(context, attempt, *attempt.world(), record);
        return nullptr;
    }
    std::unique_ptr<engine::DisplayObject> operator()(ObjectList, const FlipRecord& record) {
        return std::make_unique<FlipSwitch>(context, attempt, record);
    }

    // A wheel waits half a second in the air before it falls.
    std::unique_ptr<engine::DisplayObject> wheel(const Placement& at) {
        auto made = std::make_unique<Wheel>(context, attempt, at);
        // The wheel is built without a body, so it hangs still until roll adds one. The reference
        // stays good after the return, because moving the unique_ptr does not move the wheel
        // itself.
        attempt.after(kWheelRolls, *made, [&rolling = *made] { rolling.roll(); });
        return made;
    }
};

float turnOf(const Placement& record) {
    return record.rotation;
}
// This turn is for the whole group; record.door.rotation, which LiftDoor's constructor reads,
// turns only the door's picture inside it.
float turnOf(const LiftDoorRecord& record) {
    return record.rotation;
}
// The call in buildObjects is compiled for every record type, so each needs a turnOf; the two
// exact overloads above win for theirs and the rest get 0.
template <class Record>
float turnOf(const Record&) {
    return 0;
}

}  // namespace

void buildObjects(engine::DisplayContext& context, Attempt& attempt, const LevelFile& level) {
    ObjectMaker make{context, attempt};
    // The generic lambda is compiled once for each record type, and a type without a matching
    // operator in ObjectMaker stops the build.
    level.forEachList([&](const ObjectListRow& row, const auto& records) {
        for (const auto& record : records) {
            std::unique_ptr<engine::DisplayObject> object = make(row.list, record);
            if (!object) continue;
            // Bouncer and Booster read only the position from their record, so a turn can reach
            // them only here; Bouncer::collision later throws along it. A Placement with rotation
            // 90 gives setRotation(90).
            if (row.turnedAfterBuild) object->setRotation(turnOf(record));
            // The move hands ownership to the world; object is empty afterwards, so the turn has
            // to come first.
            attempt.world()->insert(std::move(object));
        }
    });
}

}  // namespace gw

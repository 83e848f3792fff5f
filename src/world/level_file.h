#pragma once
// One level file, typed and checked. A file that loads can be built: every key has the type it
// needs, every list the length it needs, and nothing in it divides by zero or leaves a physics
// body without area later. A file that does not load says which file and which key, e.g.
// "levels/level-7.txt: zombie[2].x: expected a number". Keys this version does not read are kept.
#include "engine/base/expected.h"
#include "world/level_records.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The object lists, in the order a level builds them.
enum class ObjectList {
    bouncyWalls,
    bouncyMetal,
    platform,
    booster,
    bounceBackObj,
    fourT,
    threeWayObj,
    hook,
    rope,
    snake,
    TNTBlast,
    movingZombiePath,
    bossZombie,
    coin,
    pendulum,
    liftDoor,
    slidingDoor,
    flyingObj,
    laserTank,
    rotatingObject,
    breakableWall,
    unbreakableWall,
    metalWall,
    closePipe,
    curvyPipe,
    barrel,
    wheel,
    flip,
};

struct ObjectListRow {
    ObjectList list;
    std::string_view key;
    int weight;             // each record's share of the level's maximum score
    bool rotationKey;       // a `Placement` list whose records read `rotation`
    bool turnedAfterBuild;  // the world building sets the record's rotation on the built object
    bool enemy;             // each record is one enemy
};

const ObjectListRow& objectListRow(ObjectList list);

// How a level file writes a number: the shortest text that reads back as the same float, so the
// zoom 0.7 stands as "0.7" and 100 as "100".
std::string numberText(float value);

struct LevelFile {
    Placement arrow;            // the launcher: its place and tilt
    int totalSaw = 0;           // the level's own saws; every start adds one normal saw
    std::vector<int> sawOrder;  // saw codes in firing order, 1 normal, 2 fire, 3 hammer, 4 tapDown
    int minimumSaw = 0;         // par: every tray saw beyond it adds 1500 to the maximum score
    int attempt = 7;            // written by the editor; play does not use it
    std::vector<ZombieRecord> zombie;

    std::vector<Placement> bouncyWalls, bouncyMetal, platform, booster, bounceBackObj, fourT, threeWayObj,
        hook;
    std::vector<RopeRecord> rope;
    std::vector<EndPoints> snake;
    std::vector<TntRecord> TNTBlast;
    std::vector<PathRecord> movingZombiePath;
    std::vector<BossRecord> bossZombie;
    std::vector<Placement> coin;
    std::vector<PendulumRecord> pendulum;
    std::vector<LiftDoorRecord> liftDoor;
    std::vector<EndPoints> slidingDoor;
    std::vector<Placement> flyingObj;  // only `y` matters: every crow crosses the whole world
    std::vector<LaserTankRecord> laserTank;
    std::vector<Placement> rotatingObject, breakableWall, unbreakableWall, metalWall, closePipe, curvyPipe,
        barrel, wheel;
    std::vector<FlipRecord> flip;

    ExtraKeys extra;

    // `name` goes before every message ("levels/level-7.txt"); `read` uses the path when none is given.
    static engine::Expected<LevelFile, std::string> parse(std::string_view text, std::string_view name);
    static engine::Expected<LevelFile, std::string> read(const std::filesystem::path& path,
                                                         std::string_view name = {});
    // The file as JSON text, unknown keys included; `parse` gives back an equal level.
    std::string toText() const;

    // The saws of one start in firing order: the file's, with the extra normal saw at position
    // totalSaw + 1 in place of whatever code stood there, codes outside 1 to 4 skipped.
    std::vector<SawKind> tray() const;

    // Calls f(row, records) for each object list in building order.
    template <class F>
    void forEachList(F&& f) {
        visitLists(*this, f);
    }
    template <class F>
    void forEachList(F&& f) const {
        visitLists(*this, f);
    }

    bool operator==(const LevelFile&) const = default;

private:
    template <class Level, class F>
    static void visitLists(Level& level, F& f);
};

template <class Level, class F>
void LevelFile::visitLists(Level& l, F& f) {
    using L = ObjectList;
    f(objectListRow(L::bouncyWalls), l.bouncyWalls);
    f(objectListRow(L::bouncyMetal), l.bouncyMetal);
    f(objectListRow(L::platform), l.platform);
    f(objectListRow(L::booster), l.booster);
    f(objectListRow(L::bounceBackObj), l.bounceBackObj);
    f(objectListRow(L::fourT), l.fourT);
    f(objectListRow(L::threeWayObj), l.threeWayObj);
    f(objectListRow(L::hook), l.hook);
    f(objectListRow(L::rope), l.rope);
    f(objectListRow(L::snake), l.snake);
    f(objectListRow(L::TNTBlast), l.TNTBlast);
    f(objectListRow(L::movingZombiePath), l.movingZombiePath);
    f(objectListRow(L::bossZombie), l.bossZombie);
    f(objectListRow(L::coin), l.coin);
    f(objectListRow(L::pendulum), l.pendulum);
    f(objectListRow(L::liftDoor), l.liftDoor);
    f(objectListRow(L::slidingDoor), l.slidingDoor);
    f(objectListRow(L::flyingObj), l.flyingObj);
    f(objectListRow(L::laserTank), l.laserTank);
    f(objectListRow(L::rotatingObject), l.rotatingObject);
    f(objectListRow(L::breakableWall), l.breakableWall);
    f(objectListRow(L::unbreakableWall), l.unbreakableWall);
    f(objectListRow(L::metalWall), l.metalWall);
    f(objectListRow(L::closePipe), l.closePipe);
    f(objectListRow(L::curvyPipe), l.curvyPipe);
    f(objectListRow(L::barrel), l.barrel);
    f(objectListRow(L::wheel), l.wheel);
    f(objectListRow(L::flip), l.flip);
}

}  // namespace gw

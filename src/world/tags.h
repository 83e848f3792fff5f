#pragma once
// The three tags by which the things of a level recognise each other: `name`, what a thing is;
// `type`, its current kind or state (a frozen zombie's changes); `type1`, a zombie's stable kind.
#include "world/saw_kind.h"
#include "world/zombie_kinds.h"

namespace gw {

enum class Name {
    none,
    zombie,
    weapon,
    blast,
    brokenShield,
    part1,
    part2,
    movingZombiePath,
    bouncyWall,
    breakableWall,
    unbreakableWall,
    metalWall,
    platform,
    closePipe,
    curvyPipe,
    snake,
    fourT,
    bounceBackObj,
    boost,
    hook,
    wrich,
    pendulum,
    slidingDoor,
    door,
    chain,
    TNTBlast,
    laserAnim,
    bossZombie,
    entryPoint,  // a pipe's openings
    exitPoint1,
    exitPoint2,
    exitPoint3,
    ball,  // the aiming preview's ghost ball
    flyingObj,
    barrel,
    brain,
    flip,
    metalPlate,
};

enum class Type {
    none,
    normal,
    normal1,
    cool,
    angel,
    shield,
    weaponed,
    exploding,
    fortune,
    ghost,
    infected,
    freezed,    // caught by a freeze burst: solid, under ice
    unFreezed,  // a hammer broke the ice: read as not frozen
    saw,
    fireSaw,
    hammer,
    tapDown,
    bigSaw,
    spike,
    wheel,
    knife,
    birdSaw,
    metal,
};

enum class Type1 {
    none,  // angels, and everything that is not a zombie or a thrown hitter
    normal,
    normal1,
    cool,
    shield,
    weaponed,
    exploding,
    fortune,
    ghost,
    infected,
    bossZombie,
    laserTank,
    knife,
    birdSaw,
};

struct Tags {
    Name name = Name::none;
    Type type = Type::none;
    Type1 type1 = Type1::none;
};

// A zombie's tags as it is placed: its kind in `type` and, but for the angel, in `type1`.
Tags zombieTags(ZombieKind kind);
// The `type` a saw of that kind carries.
Type sawTypeTag(SawKind kind);

}  // namespace gw

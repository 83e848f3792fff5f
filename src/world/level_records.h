#pragma once
// The records of a level file, one struct per shape of record, with the defaults a missing key
// takes. Positions are world points (the background's centre is the origin, y grows downwards),
// rotations degrees clockwise. docs/level-format.md describes every key.
#include "engine/base/geometry.h"
#include "world/saw_kind.h"
#include "world/zombie_kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gw {

// Every number in a level file lies within this of 0: ten times the world's width, far beyond any
// place or turn a level uses, and small enough that nothing built from it (a pendulum's bones, a
// rope's links, a route's riders) overflows a count or swamps the physics.
inline constexpr float kLargestLevelNumber = 10000;

// Keys of a record that this version does not read (the editor's own, or a later version's),
// each with its value as JSON text, so that writing the file back loses none of them.
struct ExtraKeys {
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string* find(std::string_view key) const;
    bool operator==(const ExtraKeys&) const = default;
};

// `x`, `y` and, for the lists that have one, `rotation`.
struct Placement {
    engine::Vec2 position;
    float rotation = 0;
    ExtraKeys extra;
    bool operator==(const Placement&) const = default;
};

struct ZombieRecord {
    std::string type = "normal";     // as written
    std::optional<ZombieKind> kind;  // empty for a type that no class builds: such a record places nothing
    engine::Vec2 position;
    SawKind bonusType = SawKind::fire;  // fortune: the kind of its bonus saws
    int bonusCount = 1;                 // fortune: how many, 1 to 4
    engine::Vec2 dragger;               // ghost: the corner opposite `position` of the rectangle it haunts
    ExtraKeys extra;
    bool operator==(const ZombieRecord&) const = default;
};

struct RopeRecord {
    engine::Vec2 head, tail;  // the two fixed ends
    ExtraKeys extra;
    bool operator==(const RopeRecord&) const = default;
};

// `X1`, `Y1`, `X2`, `Y2`: a snake's two holes, or a sliding door's two posts.
struct EndPoints {
    engine::Vec2 first, second;
    ExtraKeys extra;
    float distance() const { return (second - first).length(); }
    bool operator==(const EndPoints&) const = default;
};

// A sliding door's halves are cut into slabs of whole points; nearer posts leave none.
inline constexpr float kSlidingDoorMinimumSpan = 4;

struct TntRecord {
    std::vector<engine::Vec2> fuse;  // `xPos`, `yPos`: the plunger, five fuse points, the bomb's top left
    ExtraKeys extra;
    bool operator==(const TntRecord&) const = default;
};
inline constexpr std::size_t kTntPoints = 7;

struct PathRecord {
    std::vector<engine::Vec2> corners;  // `xPos`, `yPos`: the five corners of the closed route
    std::vector<int> riders;            // `data1`: one rider code each; codes outside 1 to 8 build nothing
    ExtraKeys extra;

    int slots() const;       // riders the route has room for, one every 40 points of each side
    int riderCount() const;  // codes that build a rider (angels included)
    int enemyCount() const;  // riders that must die
    int weight() const;      // what the riders add to the level's maximum score
    bool operator==(const PathRecord&) const = default;
};
inline constexpr std::size_t kRouteCorners = 5;
inline constexpr float kRiderSpacing = 40;

struct BossRecord {
    std::vector<engine::Vec2> corners;  // `xPos`, `yPos`: the five corners of its walk
    std::vector<engine::Vec2> cakes;    // `xCakes`, `yCakes`: the hot dogs it eats, possibly none
    ExtraKeys extra;
    bool operator==(const BossRecord&) const = default;
};

// A nested `{x, y}`.
struct Anchor {
    engine::Vec2 position;
    ExtraKeys extra;
    bool operator==(const Anchor&) const = default;
};

struct PendulumRecord {
    Anchor base;        // the bar it swings from
    Anchor face;        // the face at the end of its bones
    float force = 0;    // the face's first horizontal speed, points per second
    float damping = 0;  // the face's linear damping
    ExtraKeys extra;

    int boneCount() const;  // bones between bar and face, overlapping by half their height
    bool operator==(const PendulumRecord&) const = default;
};
inline constexpr float kBoneStep = 5.5f;

enum class Swing { right, left };

struct LiftDoorRecord {
    struct Door {
        engine::Vec2 position;
        float rotation = 0;  // anything but 0 starts it open
        Swing swing = Swing::right;
        ExtraKeys extra;
        bool operator==(const Door&) const = default;
    };
    Door door;
    Anchor button;       // `switch`
    float rotation = 0;  // turns door and switch together about the world's origin
    ExtraKeys extra;
    bool operator==(const LiftDoorRecord&) const = default;
};

enum class Facing { right, left };

struct LaserTankRecord {
    engine::Vec2 position;
    float angle1 = 0, angle2 = 0;  // the edges of its firing sector, degrees clockwise from the x axis
    Facing direction = Facing::right;
    ExtraKeys extra;
    bool operator==(const LaserTankRecord&) const = default;
};

struct FlipRecord {
    engine::Vec2 source;     // `x`, `y`: top left of the rectangle whose zombies it moves
    engine::Vec2 sourceEnd;  // `draggerX`, `draggerY`: its bottom right
    engine::Vec2 button;     // `switchX`, `switchY`
    engine::Vec2 target;     // `flipAreaX`, `flipAreaY`: top left of where they go
    ExtraKeys extra;
    bool operator==(const FlipRecord&) const = default;
};

}  // namespace gw

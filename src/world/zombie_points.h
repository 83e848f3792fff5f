#pragma once
// What each zombie kind pays, one row per kind: the kill paths read their numbers here and
// nowhere else. Blasts and the Skip sweep pay by the victim's stable kind.
#include "world/tags.h"

namespace gw {

struct ZombiePoints {
    int plainKill = 0;      // the killing plain hit, or the big saw
    int cure = 0;           // a plain hit that cures an infection; also paid when an infected one dies
    int spikeStanding = 0;  // the spike rule, standing in the world group
    int spikeRider = 0;     // the spike rule, riding a moving path
    int thaw = 0;           // a hammer saw breaks its ice
    int swept = 0;          // the Skip sweep's kind points (its 100 for every enemy come on top)
    int blasted = 0;        // caught by a TNT box's or a barrel's blast
};

// Extras on a killing plain hit by a thrown hitter.
inline constexpr int kKnifeBonus = 25;
inline constexpr int kBirdSawBonus = 30;
// An infected zombie that dies without a cure first (the big saw, the spike rule, the sweep).
inline constexpr int kInfectedDeathBonus = 25;
inline constexpr int kFreezePoints = 50;  // a freeze burst turns it solid

const ZombiePoints& zombiePoints(Type1 kind);

}  // namespace gw

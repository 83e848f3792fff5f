#pragma once
// The short effects a hit leaves behind. Each builds its pictures in the group given, runs on its
// own and removes what it made; none touches score, goals or the attempt's state.
#include "engine/base/geometry.h"

namespace engine {
class Group;
class Random;
}  // namespace engine

namespace gw {

// A blood splat at `at`: a spreading stain that sinks and fades, and a spurt played once.
void doSplat(engine::Group& group, engine::Vec2 at, engine::Random& decoration);
// Three rings widening and fading from `at`, 200 ms apart; yellow for the booster, else white.
void spikPowerAnim(engine::Group& group, engine::Vec2 at, bool yellow = false);

}  // namespace gw

#pragma once
// The Skip: a giant saw crosses the level, takes every enemy and breaks every object on its
// line, and wins the level by itself. Its four callers (the HUD's Skip button, the level-22
// tutorial, the selection after the free power gift, the switch when the level's saws run out)
// start it with one sequence.
#include "launcher/energy_point.h"

#include <functional>

namespace engine {
class Group;
}

namespace gw {

class Attempt;
class Camera;
class Economy;

struct SkipStart {
    Attempt& attempt;
    Economy& economy;
    Camera& camera;
    LevelPlace place;
    engine::Group& gameGroup;
    engine::Group& hud;
    std::function<void()> dropSuspendHandler;  // suspending during the sweep opens no pause screen
};

// Selects Skip, pans to the left edge, takes the energy point when due, spends one Skip, starts
// the sweep and blocks every further touch of the attempt.
void startSkip(SkipStart start);

}  // namespace gw

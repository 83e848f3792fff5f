#pragma once
// The Skip: a giant saw crosses the level, takes every enemy and breaks every object on its
// line, and wins the level by itself. Its four callers (the HUD's Skip button, the level-22
// tutorial, the selection after the free power gift, the switch when the level's saws run out)
// start it with one sequence.
#include "launcher/energy_point.h"

#include <functional>
#include <memory>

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
    std::function<void()> dropSuspendHandler{};  // suspending during the sweep opens no pause screen
    std::function<void()> listenForSwipes{};     // the world's swipes again, once the pan has ended
};

// Selects Skip, pans to the left edge, takes the energy point when due, spends one Skip, starts
// the sweep and blocks every further touch of the attempt.
void startSkip(SkipStart start);

// The sweep itself over the attempt's world group: its group, to be inserted by the caller.
// Everything it does afterwards runs on the attempt's timers and ends with the attempt; its win
// comes 6000 ms after the crossing begins, 9600 ms after this call.
std::unique_ptr<engine::Group> sweepAcross(Attempt& attempt);

}  // namespace gw

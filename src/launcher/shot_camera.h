#pragma once
// The shot camera: while a saw flies the world group slides after it, and once the shot is over
// the camera goes back to the launcher side when nothing moves any more, while a follower keeps
// rolling wheels, burning fuses and falling crow saws in view. It moves the world group's x alone.
#include "engine/base/geometry.h"

#include <functional>

namespace gw {

class ArrowContext;
class Saw;

class ShotCamera {
public:
    explicit ShotCamera(ArrowContext& context) : context_(context) {}

    // Each frame of a flight, while the saw is in the world group.
    void follow(Saw& saw);
    // The shot is over: the preview goes, the camera returns when all rests, a follower starts.
    // `rearm` is the turn's re-arm step, which the return runs when it cannot pan.
    void shotEnded(std::function<void()> rearm);
    // Puts a thing at world x in view, held inside the background.
    void centreOn(float x);
    // A fired saw, a rolling wheel, a falling crow's saw or something that holds the turn is in play.
    bool somethingMoves() const;

private:
    void returnToLauncher(const std::function<void()>& rearm);
    void startFollower();

    ArrowContext& context_;
};

}  // namespace gw

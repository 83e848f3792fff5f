#pragma once
// The level's camera is the world group's x alone: its scale, its y and the HUD never move. It
// pans between the two places where an edge of the background meets the same edge of the stage.
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"

#include <functional>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

namespace gw {

class Attempt;

class Camera {
public:
    Camera(Attempt& attempt, engine::Group& world, const engine::DisplayObject& background);

    // The world group's x that lays the background's left (right) edge on the stage's.
    float leftEdgeX() const;
    float rightEdgeX() const;
    float x() const;

    // Moves there at once, kept between the two edges.
    void moveTo(float x);
    // Pans there in `time`, linearly; a running pan is replaced. `done` follows its end.
    engine::TransitionHandle panTo(float x, engine::Millis time, std::function<void()> done = {});
    engine::TransitionHandle panToLeftEdge(engine::Millis time, std::function<void()> done = {});
    engine::TransitionHandle panToRightEdge(engine::Millis time, std::function<void()> done = {});
    void stop();  // the running pan, if any, ends where it is
    bool panning() const { return pan_.active(); }

private:
    Attempt& attempt_;
    engine::Group& world_;
    const engine::DisplayObject& background_;
    engine::TransitionHandle pan_;
};

}  // namespace gw

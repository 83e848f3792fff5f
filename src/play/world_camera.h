#pragma once
// The opening pan and the swipes that pan the world. A second after the start the world pans to
// its left edge and starts hearing swipes: a one-finger move of more than 20 points pans it to the
// edge it points away from. Swipes are not heard while the player aims, during a pan, or once the
// attempt is decided; the world's scale never changes.
#include "engine/display/input_events.h"

#include <map>

namespace gw {

class Level;

class WorldCamera {
public:
    explicit WorldCamera(Level& level);

    bool listening() const { return listening_; }
    void listen();  // the world hears swipes again
    void stopListening();

private:
    bool onTouch(engine::TouchEvent& e);
    void pan(bool toLeftEdge);

    Level& level_;
    bool listening_ = false;
    bool holdsFocus_ = false;
    bool multiTouch_ = false;
    bool panning_ = false;
    std::map<int, engine::Vec2> fingers_;  // down and not yet up, at most two
};

}  // namespace gw

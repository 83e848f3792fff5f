#pragma once
// The rescue: bought or watched-for saws that take the tray's place, and play goes on with them
// as the level's saws. A rescue gives saws once; a second call before the rescue saws are spent
// changes nothing.
#include "world/saw_queue.h"

namespace gw {

class Level;

class RescueTray {
public:
    explicit RescueTray(Level& level) : level_(level) {}

    // What the rescue screens call once they have closed and play has resumed: one normal saw for
    // a video; three saws for gems, hammers once the hammer is unlocked. True when saws were given.
    bool giveSawsOnRescue(Rescue reason);

private:
    Level& level_;
};

}  // namespace gw

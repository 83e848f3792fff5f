#pragma once
// The powers help popup, which the boost screen opens from its help button, and the pulse of the
// level's pause button while no level saw is left to fire.
#include "core/powers.h"
#include "engine/display/display_object.h"
#include "engine/display/transitions.h"

#include <vector>

namespace engine {
class Group;
}

namespace gw {

class Attempt;
class Game;

// "Powers": one row for each power in `shown` (ascending, as the boost screen offers them), from
// the top of the help table, so one power shows the match saw and three show all. Built
// transparent, already on the popup stack as "showHelp"; the caller fades it in.
engine::Group& showHelp(Game& game, const std::vector<Power>& shown);

// Two pulses of the pause button and a rest, 2500 ms a cycle, for as long as no level saw is left
// at the start of a cycle and the button is there.
class PauseButtonPulse {
public:
    explicit PauseButtonPulse(Attempt& attempt) : attempt_(attempt) {}

    // Starts on `button` while no level saw is left; a pulse already running starts over.
    void start(engine::DisplayObject& button);
    // Stops where it is: the button keeps the scale it has reached.
    void stop() { step_.cancel(); }
    bool running() const { return step_.active(); }

private:
    void cycle(const engine::Ref<engine::DisplayObject>& button, int step);

    Attempt& attempt_;
    engine::TransitionHandle step_;
};

}  // namespace gw

#pragma once
// The popups over a running level, in their plain form: the pause screen (the pause button, the
// back key and suspension open it), the quit confirmation (a retry after the energy point was
// taken) and the free power of a power chosen before the level.
#include "core/powers.h"

#include <string>

namespace engine {
class Group;
}

namespace gw {

class Level;

// "Paused": Resume goes on with play; Replay and Levels leave the attempt, paying the powers back
// while its energy point has not been taken, else asking first. Built transparent, on the stack.
engine::Group& pauseScreen(Level& level);
// "Quit Game?", warning that leaving uses energy: Yes leaves for `destination`; No goes back to
// play without a resume (`overPause`: back to the pause screen).
engine::Group& quitConfirmation(Level& level, std::string destination, bool overPause);
// "Free Power": its OK adds one more unit of the spike or the big saw, when its button is usable.
engine::Group& freePowerPopup(Level& level, Power power);

}  // namespace gw

#pragma once
// Two popups over a running level, in their plain form: the quit confirmation that a retry opens
// once the attempt's energy point is taken, and the free power of a power chosen before the level.
#include "core/powers.h"

namespace engine {
class Group;
}

namespace gw {

class Level;

// "Quit Game?", warning that leaving uses energy: Yes leaves for the boost screen; No goes back
// to play without a resume. Built transparent, on the stack.
engine::Group& quitConfirmation(Level& level);
// "Free Power": its OK adds one more unit of the spike or the big saw, when its button is usable.
engine::Group& freePowerPopup(Level& level, Power power);

}  // namespace gw

#pragma once
// The second chances offered when the saws have run out and the level is undecided: the
// use-your-powers rescue, when a power is still in stock, and otherwise the buy-saws rescue (three
// saws for five gems, or one for a video, under a five-second clock that ends nothing). Both pause
// play, are built transparent and already on the popup stack, for the level to fade in.
#include "results/level_hooks.h"

namespace engine {
class Group;
}

namespace gw {

class Game;

// `target`: the HUD power button the arrow points at, 1 spike, 2 big saw, 3 Skip.
engine::Group& rescueScreen1(Game& game, int target, const LevelHooks& hooks = {});
engine::Group& rescueScreen(Game& game, const LevelHooks& hooks = {});

}  // namespace gw

#pragma once
// The review request "Please Review Game", which the level-complete popup opens at Next after a
// win on level 12 or 27, and two popups that nothing opens: the boosts help and the invitation
// to the game service.
#include "engine/display/group.h"

#include <functional>

namespace gw {

class Game;

// The request, transparent, on the popup stack, built inside `inside` when given (the caller
// fades it in). Whichever way it closes, it is gone from the stack before onClose runs. Nothing
// once the player has accepted it: callers test rateUsCount first (nextPrompt).
engine::Group* rateUs(Game& game, std::function<void()> onClose = {}, engine::Group* inside = nullptr);

// "BOOST HELP", transparent and not on the popup stack.
engine::Group& boostHelp(Game& game);
// "Login To GameCenter" for 250 coins, transparent and not on the popup stack.
engine::Group& gameCenterShare(Game& game, std::function<void()> onClose = {});

}  // namespace gw

#pragma once
// The game-service prompts: "GOOGLE SIGN-IN REQUIRED", which the level-complete popup opens at
// Next after a win on level 22 or 51, the "+1" prompt it would open for a signed-in player, the
// game-service buttons that nothing shows, and the flag that stops the friend lists.
#include "engine/display/group.h"

#include <functional>
#include <string_view>

namespace gw {

class Game;

// Transparent and on the popup stack. "Sign In Later", its arrow and the back key leave it
// through onDone; a successful sign-in hides `button` as well.
engine::Group& googlesignin(Game& game, std::function<void()> onDone = {},
                            engine::Ref<engine::DisplayObject> button = {});
engine::Group& googleplus(Game& game, std::function<void()> onClose = {});

// True once the player has left the screen whose friend lists may still be loading.
void setNextButton(Game& game, bool flag);

// The game-service buttons for "menu" or "boost", built into `parent`; anything else is empty.
engine::Group& displayGameCenterButtons(Game& game, engine::Group& parent, std::string_view where);

}  // namespace gw

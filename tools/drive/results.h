#pragma once
// What the popups on the stack say of the attempt, for tools that play levels.
#include <string_view>

namespace gw {
class Game;
}

namespace drive {

bool hasPopup(const gw::Game& game, std::string_view name);
// A level-complete or game-complete popup is up.
bool showsWin(const gw::Game& game);
// A result or a rescue offer is up: the attempt has been decided, or is about to be.
bool showsResult(const gw::Game& game);

}  // namespace drive

#pragma once
// The three popups that close an attempt: "Level N Completed", the game's end after the last
// level, and "Level N Failed". Each shows the figures the level computed, is already on the popup
// stack when it returns, and leads to the next screen. The game-complete popup is returned fully
// shown; the other two transparent, for the level to fade in.
#include "results/level_hooks.h"
#include "results/result_pieces.h"
#include "results/result_rules.h"

namespace engine {
class Group;
}

namespace gw {

class Game;

// Next opens the review request or a game-service prompt when one is due, and the first Home of
// a run one of the maker's other games.
engine::Group& levelCompScreen(Game& game, const WinFigures& figures, const LevelHooks& hooks = {});
engine::Group& gameCompScreen(Game& game, const WinFigures& figures, const LevelHooks& hooks = {});
engine::Group& levelFailScreen(Game& game, const LossFigures& figures, const LevelHooks& hooks = {});

}  // namespace gw

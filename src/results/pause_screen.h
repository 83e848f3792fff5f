#pragma once
// The pause screen over a running attempt (Resume, Replay, Level select, Settings) and the quit
// confirmation that Replay and Level select, and the HUD's retry button, ask once the attempt's
// energy point has been taken. Both are built transparent, already on the popup stack; the level
// has paused play and fades them in.
#include "results/level_hooks.h"

#include <string>

namespace engine {
class Group;
}

namespace gw {

class Game;

// `energyFlag`: the attempt's energy point has been taken, so leaving asks first and forfeits it.
// Leaving before that refunds the powers chosen for the level.
engine::Group& pauseScreen(Game& game, bool energyFlag, const LevelHooks& hooks = {});

struct QuitOptions {
    engine::Group* pauseScreen = nullptr;  // the pause screen beneath, or none (the retry button)
    std::string target = "menu";           // the scene Yes leads to
    bool replay = false;                   // Yes replays: the launcher readies no further saw
};
// "Quit Game?": Yes gives the attempt up, counting it as lost; No returns to where it was opened.
engine::Group& onQuitGame(Game& game, const QuitOptions& options, const LevelHooks& hooks = {});

}  // namespace gw

#pragma once
// The popups over a level, opened from it: the pause screen, the retry button's quit question,
// the result popup of a decided attempt, the out-of-shots rescue, gift or loss, and the free power
// of a power chosen before the level. The popups never name the level; it reaches them through
// the hooks filled here, each of which does nothing once the level scene has let the level go.
#include "core/powers.h"
#include "launcher/arrow.h"
#include "results/level_hooks.h"
#include "results/result_pieces.h"

#include <memory>

namespace gw {

class Game;
class Level;
struct LevelOutcome;
struct LevelPopups;

LevelHooks levelHooks(Level& level);

// The pause screen and the result popups of whatever level the scene holds in `level`.
LevelPopups resultPopups(Game& game, const std::unique_ptr<Level>& level);

// The pause screen over an attempt that has just been paused.
void openPauseScreen(Level& level);
// "Quit Game?" from the retry button, once the energy point is taken: Yes replays.
void openQuitConfirmation(Level& level);
// "Level N Completed", the game's end or "Level N Failed", with the outcome's figures.
void openResult(Level& level, const LevelOutcome& outcome);
// How the attempt goes on with no shot left: a loss, the extra-power gift or a rescue.
void openOutOfShots(Level& level, OutOfShots how);
// The free spike or big saw of a power chosen before the level.
void openFreePower(Level& level, Power power);

}  // namespace gw

#pragma once
// Plain pause and result popups over a level: the figures of the attempt and the ways on (resume,
// retry, level selection). They stand where the full pause screen and result popups go.
namespace gw {

class Level;
struct LevelOutcome;

// "pauseScreen": Resume, Replay and level selection. Play has been paused before.
void openPauseStandIn(Level& level);
// "levelCompScreen", "gameCompScreen" or "levelFailScreen", by the outcome. Opening it ends the
// attempt.
void openResultStandIn(Level& level, const LevelOutcome& outcome);

}  // namespace gw

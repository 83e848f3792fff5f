#pragma once
// The popups over a level tried out from the editor: its pause and its end. They offer a retry and
// the way back to the editor, and nothing that pays, stores or leads into the menus.
#include "engine/display/group.h"

#include <functional>

namespace gw {

class Game;

struct TrialActions {
    std::function<void()> retry;  // the same file from its start
    std::function<void()> edit;   // back to the editor, the work as it was left
};

// Resume, Retry, Edit. Resuming starts play again where it stopped.
engine::Group& trialPause(Game& game, TrialActions actions);
// Won or lost, with the score and stars the attempt would have had; Retry or Edit.
engine::Group& trialResult(Game& game, bool won, int score, int stars, TrialActions actions);

}  // namespace gw

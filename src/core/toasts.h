#pragma once
// Messages that ask nothing of the player: a toast that drops from the top edge for two seconds,
// and a hint banner near the top for four. Neither is on the popup stack, neither has a backdrop,
// and touches pass through both.
#include "engine/display/group.h"

#include <functional>
#include <string>
#include <vector>

namespace gw {

class Game;

// The toast: in front of everything, owned by no scene; onDone runs right after it has gone. One
// text is a list of one line.
void showPostingAlert(Game& game, const std::vector<std::string>& lines, std::function<void()> onDone = {});
// Where the first of `count` lines of a toast stands.
float toastFirstLineY(std::size_t count);

// The hint banner, in `parent`: returned transparent, it fades in, stays 4000 ms, fades out and
// removes itself. Removing it early is fine.
engine::Group& showSlideInst(Game& game, const std::vector<std::string>& lines, engine::Group& parent);

}  // namespace gw

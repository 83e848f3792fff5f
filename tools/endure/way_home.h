#pragma once
// The way back to the tunnel map that a player has from wherever play stands.
#include "session.h"

#include <optional>
#include <string>

namespace endure {

inline constexpr int kMostWayHomeSteps = 25;  // a way home longer than this is a dead end

// The tunnel map shows, settled, with no overlay or popup over it.
bool atTheMap(drive::Session& s);

// Back keys, and the buttons that leave where the back key keeps a player (the pause screen's
// level selection, the quit confirmation's Yes), until the map shows; how many steps it took, or
// nothing when it did not within kMostWayHomeSteps.
std::optional<int> wayHome(drive::Session& s);

// "scene ..., overlay ..., popups: ..." for a report.
std::string whereItIs(drive::Session& s);

}  // namespace endure

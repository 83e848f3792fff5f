#pragma once
// Searching a level for shots that win it with three stars, and measuring how forgiving and how
// guessable a solution is. Every trial plays the real level from its start.
#include "engine/base/random.h"
#include "level_run.h"
#include "snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace levels {

// A recorded win: the taps that uncover the level, then the shots.
struct Solution {
    std::vector<std::string> covers;
    std::vector<Shot> shots;
    double tolerance = 0;  // as the search measured it
};

// Plays the shots from the level's start, each `waits[i]` ms after the launcher is ready.
Trial playShots(int level, const std::vector<Shot>& shots, const std::vector<int>& waits = {});
// The same for a recorded solution script.
Trial playScript(int level, const std::vector<drive::Line>& lines);

// A three-star win in as few shots as the search finds, each shot moved to where the win is most
// forgiving; nothing when none was found within `maxShots`.
std::optional<Solution> solve(int level, int maxShots, engine::Random& random);

// The share of `replays` replays that still win with three stars when every pull is off by up to
// 1.5 points on each axis and every wait by up to 50 ms.
double tolerance(int level, const std::vector<Shot>& shots, engine::Random& random, int replays = 40);
// The share of `attempts` attempts won by random legal shots.
double blindWins(int level, engine::Random& random, int attempts = 100);

Shot randomShot(engine::Random& random);
std::string solutionText(int level, const Solution& solution);
std::vector<Shot> shotsOf(const std::vector<drive::Line>& lines);

}  // namespace levels

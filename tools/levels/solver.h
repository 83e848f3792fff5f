#pragma once
// Searching a level for shots that win it with three stars, and measuring how forgiving and how
// guessable a solution is. Every trial plays the real level from its start.
#include "engine/base/random.h"
#include "level_run.h"
#include "snapshot.h"
#include "world/level_file.h"

#include <optional>
#include <string>
#include <vector>

namespace levels {

// A recorded win: the taps that uncover the level, then the lines that play it.
struct Solution {
    std::vector<std::string> covers;
    std::vector<std::string> played;
    int shots = 0;
    double tolerance = 0;  // as the search measured it
};

struct SearchLimits {
    std::optional<int> maxShots;  // none: on for as long as the tray holds saws
    bool taps = false;            // the level fires saws that act on a tap in flight
};

// A recorded solution's opening lines, which answer what covers the level's start, and the lines
// that play it: from the first shot on, with the waits that time that shot.
struct SolutionParts {
    std::vector<drive::Line> covers;
    std::vector<drive::Line> play;
};
SolutionParts splitSolution(const std::vector<drive::Line>& lines);

// Plays a recorded solution script, exactly as written, from the level's start.
Trial playScript(int level, const std::vector<drive::Line>& lines);

// A three-star win in as few shots as the search finds, each shot moved to where the win is most
// forgiving; nothing when none was found within the limits.
std::optional<Solution> solve(int level, const SearchLimits& limits, engine::Random& random);

// The share of `replays` replays of a recorded solution that still win with three stars when every
// pull is off by up to 1.5 points on each axis and every wait by up to 50 ms.
double tolerance(int level, const std::vector<drive::Line>& lines, engine::Random& random, int replays = 40);
// The share of `attempts` attempts won by random legal shots.
double blindWins(int level, bool taps, engine::Random& random, int attempts = 100);

// The level fires a saw that acts on a tap in flight, from its tray or from a fortune's bonus.
bool firesTapSaws(const gw::LevelFile& file);

Shot randomShot(engine::Random& random);
std::string solutionText(int level, const Solution& solution);

}  // namespace levels

#pragma once
// A level paused at its start, uncovered, from which every trial is played in a forked copy of the
// process: a trial then costs its flights alone, not a start-up of the game. Each copy saves into
// the same directory, so the directory's files are put back as they were before the next one.
#include "level_run.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace levels {

struct Shot {
    float dx = 0, dy = 0;  // the pull, in world points; left and up are negative
};

// One shot of a searched attempt: fired `wait` ms after the launcher is back and, when the saw it
// fires acts on a tap in flight, tapped `tap` ms after the release.
struct Move {
    Shot pull;
    int wait = 0;
    std::optional<int> tap;
};

struct Trial {
    Outcome outcome;
    int shots = 0;                       // fired, as the game counts them: a pull it dropped is none
    std::optional<std::string> failure;  // the game could not be played this far
    std::vector<std::string> covers;     // the lines that closed what covered the level's start
    std::vector<std::string> played;     // moves played: the drive lines that play them again alike
};

// The bytes of every file under a directory, to put back after a trial changed them.
class SavedFiles {
public:
    explicit SavedFiles(std::filesystem::path dir);
    void restore() const;

private:
    std::filesystem::path dir_;
    std::map<std::filesystem::path, std::string> files_;
};

// A step of a replay: a drive command, and for a shot, how long after the launcher is back it goes
// (a finger's reaction when no wait stands before it).
struct Step {
    drive::Command command;
    int afterReady = 0;
};

class Snapshot {
public:
    // Starts `level` and closes what covers it: with `covers` when given (a recorded solution's
    // opening lines), else as a player does. A failed start makes every trial fail alike.
    explicit Snapshot(int level, const std::optional<std::vector<drive::Line>>& covers = std::nullopt);

    // Plays the moves and on until the attempt is decided.
    Trial play(const std::vector<Move>& moves);
    // Plays the steps as a drive script does, but a shot that finds the attempt decided ends it.
    Trial replay(const std::vector<Step>& steps);

private:
    Trial inCopy(const std::function<Trial(LevelRun&)>& body);

    std::unique_ptr<LevelRun> run_;
    std::optional<std::string> failure_;
    std::vector<std::string> covers_;
    std::optional<SavedFiles> saved_;
};

// Where a tap in flight lands: open sky in the middle of the stage, clear of every button.
inline constexpr engine::Vec2 kFlightTap{240, 90};

// The drive line of a command (waits, taps at a point and shots).
std::string lineOf(const drive::Command& command);

}  // namespace levels

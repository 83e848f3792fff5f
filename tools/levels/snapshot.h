#pragma once
// A level paused at its start, uncovered, from which every trial is played in a forked copy of the
// process: a trial then costs its flights alone, not a start-up of the game. Each copy saves into
// the same directory, so the directory's files are put back as they were before the next one.
#include "level_run.h"

#include <map>
#include <string>
#include <vector>

namespace levels {

struct Shot {
    float dx = 0, dy = 0;  // the pull, in world points; left and up are negative
};

struct Trial {
    Outcome outcome;
    int shots = 0;                       // fired before the attempt was decided or the shots ran out
    std::optional<std::string> failure;  // the game could not be played this far
    std::vector<std::string> covers;     // the lines that closed what covered the level's start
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

class Snapshot {
public:
    // Starts `level` and closes what covers it; a failed start makes every trial fail alike.
    explicit Snapshot(int level);

    // Fires the shots, each `waits[i]` ms after the launcher is ready, and plays on until the
    // attempt is decided.
    Trial play(const std::vector<Shot>& shots, const std::vector<int>& waits = {});

private:
    Trial playHere(const std::vector<Shot>& shots, const std::vector<int>& waits);

    std::unique_ptr<LevelRun> run_;
    std::optional<std::string> failure_;
    std::vector<std::string> covers_;
    std::optional<SavedFiles> saved_;
};

}  // namespace levels

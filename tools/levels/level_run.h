#pragma once
// One attempt at a shipped level, played in the real game headless: the game starts from an empty
// documents directory, the save is made the one a player leaves who started and won every earlier
// level with three stars, and the level starts as the boost screen's Play starts it, with no
// power chosen.
#include "engine/base/expected.h"
#include "engine/storage/directories.h"
#include "script.h"
#include "session.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace levels {

// How an attempt stands when it is looked at.
struct Standing {
    int score = 0;
    int enemiesLeft = 0;
    int sawsLeft = 0;
    int shots = 0;  // fired, as the game counts them: a pull it dropped is none
};

struct Outcome {
    bool decided = false;  // a result or rescue popup is up
    bool won = false;
    int stars = 0;  // as the player database stores them after the attempt
    Standing standing;
};

class LevelRun {
public:
    static engine::Expected<std::unique_ptr<LevelRun>, std::string> start(int level, std::uint64_t seed = 1);

    drive::Session& session() { return *session_; }
    // Where this attempt's save lives.
    const std::filesystem::path& dataDir() const { return data_.path(); }
    int level() const { return level_; }

    // Runs the lines of a solution (shoot, tap, wait, back); the failing line's reason, if any.
    drive::Failure play(const std::vector<drive::Line>& lines);
    // Closes what covers play at the start of a level (a free power gift, a tutorial hint) with the
    // taps a player makes, and returns them as lines of a drive script; the reason if one stays.
    engine::Expected<std::vector<std::string>, std::string> closeCovers();
    // Runs until the attempt is decided or `patience` of game time passes with nothing moving it;
    // with `orLauncher`, also until the launcher takes a touch again: the turn is over.
    Outcome settle(std::chrono::milliseconds patience = std::chrono::seconds(30), bool orLauncher = false);
    Standing standing();
    // The launcher takes a touch now.
    bool ready() const { return session_->grip().has_value(); }
    // Runs until the launcher takes a touch; false when the attempt was decided first, or when
    // `patience` of game time passed.
    bool awaitLauncher(std::chrono::milliseconds patience = std::chrono::seconds(20));
    // The launcher holds a saw that acts on a tap while it flies.
    bool holdsTapSaw();
    // What a shot set going is still in play: a saw, a rolling wheel, a burning fuse.
    bool somethingMoves();

private:
    LevelRun(int level, engine::TemporaryDirectory data, std::unique_ptr<drive::Session> session)
        : level_(level),
          data_(std::move(data)),
          session_(std::move(session)),
          started_(session_->runtime().scheduler().now()) {}
    bool decided() const;
    bool won() const;

    int level_;
    engine::TemporaryDirectory data_;  // outlives the session that saves into it
    std::unique_ptr<drive::Session> session_;
    engine::GameTime started_;  // when the level's scene was entered
};

// The solution file of a level: tests/solutions/level-N.txt under `root`.
std::filesystem::path solutionPath(const std::filesystem::path& root, int level);

}  // namespace levels

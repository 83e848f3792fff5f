#pragma once
// One attempt at a level: its flags, its score, its saws and kills, the world group it plays in,
// the generator its play draws from, and the events its things send. Everything an attempt
// starts (timers, listeners, delayed kills) is owned by its Lifetime and ends with it, so nothing
// of one attempt can act on the next.
#include "core/goals.h"
#include "core/sounds.h"
#include "core/stored_files.h"
#include "engine/base/events.h"
#include "engine/base/lifetime.h"
#include "engine/base/random.h"
#include "engine/display/group.h"
#include "engine/time/scheduler.h"
#include "world/kill_count.h"
#include "world/saw_queue.h"
#include "world/tags.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class PhysicsWorld;
}

namespace gw {

class Game;

// A counted enemy died. Only a plain kill of a normal zombie and the fire saw's blast name its kind.
struct BalloonRemoved {
    std::optional<Type1> kind;
};
// The running score changed: the score label follows.
struct ScoreChanged {
    int total;
};

struct AttemptSetup {
    engine::Group& world;       // the world group: the physics root of the level
    std::vector<SawKind> tray;  // the level's saws in firing order
    int enemies = 0;            // the enemies built
    std::uint64_t seed = 1;     // from the run's seed, the level and its count of starts
};

class Attempt {
public:
    Attempt(Game& game, AttemptSetup setup);
    ~Attempt() { end(); }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    Game& game;
    bool pauseFlag = false;
    bool gameOverFlag = false;
    bool levelCompleteFlag = false;
    bool arrowActive = false;
    SawQueue saws;
    KillCount kills;

    int totalZombieScore() const { return totalZombieScore_; }
    // The only way to score; the score label hears of it at once.
    void addScore(int points);

    engine::Group* world() const { return world_.get(); }
    engine::PhysicsWorld& physics() const;
    engine::Random& random() { return random_; }
    engine::EventBus& events() { return events_; }
    engine::Random& decoration() const;  // the run's generator for looks alone

    // A counted enemy died.
    void killed(std::optional<Type1> kind = {}) { events_.send(BalloonRemoved{kind}); }
    void playSound(Sound sound);
    // Raises a goal counter by one, completing `goal` when it reaches `target` exactly.
    void countGoal(int GoalData::*counter, int target, Goal goal);

    // A timer of this attempt that also ends with `subject` (it fires only while both live).
    engine::TimerHandle after(engine::Millis delay, const engine::DisplayObject& subject,
                              std::function<void()> fn);
    engine::TimerHandle after(engine::Millis delay, std::function<void()> fn);

    // Teardown: every timer and listener of the attempt ends. Safe to call more than once.
    void end() { lifetime_.end(); }
    bool ended() const { return !lifetime_.alive(); }
    const engine::Lifetime& lifetime() const { return lifetime_; }

private:
    engine::Ref<engine::Group> world_;
    engine::Random random_;
    engine::EventBus events_;
    int totalZombieScore_ = 0;
    engine::Lifetime lifetime_;
};

}  // namespace gw

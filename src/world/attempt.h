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
// The attempt is decided (the first of these counts; later ones change nothing).
struct LevelDecided {
    bool won;
};
// The saw queue, the selected source or a stock changed: the tray, the highlights and the
// weapon and power labels follow.
struct TrayChanged {};
// Play goes on after a pause or a popup.
struct Resumed {};

// Units of each power for this attempt alone; nothing stores them.
struct PowerCounts {
    int trajectory = 0, spike = 0, bigSaw = 0, skip = 0;
    int& of(SawKind power);
    int of(SawKind power) const { return const_cast<PowerCounts*>(this)->of(power); }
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
    bool killAngel = false;  // an angel was hit: the attempt is decided
    int uniqueBursts = 0;    // debris bursts named so far, each after its own number
    SawQueue saws;
    KillCount kills;
    PowerCounts powers;

    // The turn flow and the HUD.
    bool sawLoaded = true;          // false only while firing runs
    bool shouldCall = false;        // a power saw is still to come: the out-of-shots check waits
    bool doNotCall = false;         // the out-of-shots checks are suppressed
    bool callrescueScreen = false;  // the out-of-saws decision has been taken
    bool gameOverScreen = false;    // a rescue screen or the loss is showing
    bool rescueScreen = false;      // a rescue just ended, or the rescue saws ran out
    bool extraScreen = false;       // the free extra-power gift was given
    bool giftPowerToCome = false;   // the gift's power is the next shot: the out-of-shots check waits
    bool goalUnlockFlag = false;    // the coming shot is a power that counts for the power-use goal
    bool retryAnimStarted = false;
    bool swipeFlag = false;   // an aim or a camera swipe is in progress
    bool focusFlag = false;   // from the start of an aim until the next shot
    bool energyFlag = false;  // the attempt's energy point has been taken
    int maxPossibleScore = 0;
    int shotsFired = 0;  // releases that fired a saw or a power; a dropped pull is none
    float zoomLevel = 0.55f;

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

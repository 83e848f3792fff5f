/*
 * Carries the services of one level attempt: it sends each new score total as an event, plays
 * sounds only until the attempt has ended, counts towards goals in the saved data, and schedules
 * calls under its own lifetime_.
 */
#include "world/attempt.h"

#include "core/game.h"
#include "engine/base/math.h"
#include "engine/physics/physics_world.h"

#include <stdexcept>

namespace gw {

Attempt::Attempt(Game& g, AttemptSetup setup)
    : game(g), saws(std::move(setup.tray)), kills(setup.enemies), world_(setup.world), random_(setup.seed) {}

int& PowerCounts::of(SawKind power) {
    switch (power) {
        case SawKind::spike: return spike;
        case SawKind::bigSaw: return bigSaw;
        case SawKind::skip: return skip;
        default: throw std::invalid_argument("a weapon saw is no power");
    }
}

void Attempt::addScore(int points) {
    totalZombieScore_ += points;
    events_.send(ScoreChanged{totalZombieScore_});
}

engine::PhysicsWorld& Attempt::physics() const {
    return game.runtime.physics();
}

engine::Random& Attempt::decoration() const {
    return game.runtime.decoration();
}

void Attempt::playSound(Sound sound) {
    if (!ended()) game.playSound(sound);
}

// The saved counter rises by one, up to its cap, and the goal is unlocked only on the exact hit:
// with a target of 10, the step from 9 to 10 unlocks it and 11 does not.
void Attempt::countGoal(int GoalData::*counter, int target, Goal goal) {
    int& count = game.saves.goalData.edit().*counter;
    count = engine::addCapped(count, 1);
    const int value = count;
    if (value == target) game.goals.unlockGoal(goal);
}

engine::TimerHandle Attempt::after(engine::Millis delay, const engine::DisplayObject& subject,
                                   std::function<void()> fn) {
    return game.runtime.scheduler().after(
        delay,
        [subject = engine::Ref<const engine::DisplayObject>(subject), fn = std::move(fn)] {
            // The call is dropped when the subject has gone before the delay is over.
            if (subject) fn();
        },
        lifetime_);
}

engine::TimerHandle Attempt::after(engine::Millis delay, std::function<void()> fn) {
    return game.runtime.scheduler().after(delay, std::move(fn), lifetime_);
}

}  // namespace gw

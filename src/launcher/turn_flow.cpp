/*
 * Carries an attempt from the end of one shot to the next, or to the decision that no shot is
 * left. With saws remaining, shotEnded only arms a short timer; with none, a repeating turn timer
 * collects the wheels in the world and starts checkers. A checker polls until wheels rest and no
 * fuse burns, then schedules decide, which reports one outcome through the outOfShots hook. The
 * steps talk to each other through flags on the attempt, so the order in which these are set and
 * read matters.
 */
#include "launcher/turn_flow.h"

#include "core/game.h"
#include "engine/display/image.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "launcher/arrow_context.h"
#include "launcher/camera.h"
#include "launcher/saw.h"
#include "launcher/shot_camera.h"
#include "results/power_gifts.h"
#include "world/attempt.h"

#include <array>
#include <cmath>

namespace gw {

using namespace std::chrono_literals;

namespace {

constexpr engine::Millis kTurnTick = 1500ms, kBetweenShots = 2000ms, kCheckEvery = 500ms,
                         kDecideAfter = 500ms;
constexpr engine::Millis kRemoveAfter = 10ms, kRearmAfterLeaving = 500ms;
// The play area is open at the top: only the sides and the bottom count as leaving.
constexpr float kWorldHalfWidth = 480, kWorldBottom = 320;
constexpr float kStuckBelow = 25;  // a wheel that repeats a speed this low is stuck
constexpr int kStuckRepeats = 5;
constexpr float kResting = 5;
// Compared with >=, so the fifth repeat stops a carried saw, while a wheel's count is compared
// with > and needs a sixth.
constexpr int kCrowRepeats = 5;
constexpr engine::Vec2 kDropVelocity{0, 300};
constexpr int kLastEasyLevel = 4;  // up to here, running out of saws loses at once
constexpr std::array kPowers{SawKind::spike, SawKind::bigSaw, SawKind::skip};

bool strictlyBetween(float v, float limit) {
    return v > -limit && v < limit;
}

bool powersUsable(const SawStock& stock) {
    for (SawKind power : kPowers)
        if (stock.usable(power)) return true;
    return false;
}

}  // namespace

bool TurnFlow::sweeping() const {
    return context_.attempt.saws.selected() == SawKind::skip;
}

// shouldCall stands for a power still to be fired, so zero attempts alone do not mean that the
// shots are out.
bool TurnFlow::shotsOutRule() const {
    return context_.attempt.saws.attempts() == 0 && !context_.attempt.shouldCall;
}

void TurnFlow::clearShouldCallWhenNoPowerLeft() {
    // A power that is locked cannot be fired, so it no longer holds the decision back.
    if (!powersUsable(context_.stock())) context_.attempt.shouldCall = false;
}

void TurnFlow::rearm() {
    if (context_.stopped() || context_.attempt.ended()) return;
    Attempt& attempt = context_.attempt;
    clearShouldCallWhenNoPowerLeft();
    // While a power is still to be fired the HUD stays open for it.
    if (shotsOutRule()) attempt.retryAnimStarted = true;
    // The flag may also have been set earlier by playAreaCheck. Both gameOverScreen and doNotCall
    // must be down before a checker starts, since the first blocks decide and the second blocks
    // runChecker.
    if (attempt.retryAnimStarted) {
        attempt.gameOverScreen = false;
        attempt.doNotCall = false;
        if (attempt.saws.sawRemove() <= 0) startChecker();
    }
    context_.showWeapon();
}

void TurnFlow::shotEnded(engine::Ref<Launcher> fired) {
    Attempt& attempt = context_.attempt;
    camera_.shotEnded([this] { rearm(); });
    if (fired) fired->removeSelf();
    attempt.arrowActive = false;
    // Kept for the timers below: if it was 0 and attempts are found later, saws came in after the
    // shot.
    const int noted = attempt.saws.attempts();
    clearShouldCallWhenNoPowerLeft();
    // The turn timer starts only when nothing can be fired any more and no saw is still waiting to
    // be removed; otherwise the single delayed look below is enough.
    if (attempt.saws.attempts() == 0 && !attempt.levelCompleteFlag && !attempt.gameOverScreen &&
        attempt.saws.sawRemove() <= 0 && !attempt.shouldCall) {
        attempt.arrowActive = true;
        startTurnTimer(noted);
        return;
    }
    // A repeating turn timer of an earlier shot goes on; it is only no longer the one held.
    turnTimer_ = context_.after(kBetweenShots, [this, noted] {
        const Attempt& a = context_.attempt;
        if (noted == 0 && a.saws.attempts() > 0 && a.saws.rescueAttempts() >= 1 && a.gameOverScreen)
            rebuildAfterSawsCameIn(false);
    });
}

void TurnFlow::startTurnTimer(int noted) {
    // The callback has to cancel its own timer, but the handle exists only once every() has
    // returned. The shared slot is captured first and filled afterwards.
    auto self = std::make_shared<engine::TimerHandle>();
    *self = context_.every(kTurnTick, [this, noted, self] { tick(noted, *self); });
    turnTimer_ = *self;
}

// Three outcomes: still out of saws, so collect wheels, start a checker and keep ticking; saws
// came in, so stop and rebuild the tray; anything else, such as a completed level, just stops.
void TurnFlow::tick(int noted, engine::TimerHandle& self) {
    Attempt& attempt = context_.attempt;
    engine::Group* world = context_.world();
    if (!attempt.levelCompleteFlag && attempt.saws.attempts() == 0) {
        // Collecting afresh also resets each wheel's repeat count and takes its present speed as
        // the one to compare with.
        wheels_.clear();
        for (int i = 0; world && i < world->numChildren(); ++i) {
            engine::DisplayObject& child = world->child(i);
            const LevelObject* object = levelObjectOf(child);
            if (!object || object->tags.name != Name::weapon || object->tags.type != Type::wheel) continue;
            const engine::Body* body = engine::PhysicsWorld::bodyOf(child);
            wheels_.push_back({child, body ? body->linearVelocity().x : 0, 0});
        }
        // Timers already running keep the checker they captured, so their crow count is not
        // disturbed by the new one.
        checkWeapon_ = std::make_shared<Checker>();
        if (attempt.saws.sawRemove() <= 0) startChecker();
    } else if (noted == 0 && attempt.saws.attempts() > 0 && !attempt.doNotCall) {
        // Saws came in after the last shot, such as a fortune bonus.
        self.cancel();
        rebuildAfterSawsCameIn(true);
    } else {
        self.cancel();
    }
}

// The tick asks for the weapon to be shown as well; the delayed look in shotEnded does not.
void TurnFlow::rebuildAfterSawsCameIn(bool show) {
    if (!context_.world()) return;
    context_.fortuneClosed = true;
    context_.setLevelButtonsActive(true);
    context_.rebuild(context_.selectedList());
    context_.trayChanged();
    if (show) context_.showWeapon();
}

void TurnFlow::startChecker() {
    // There is no checker until the first tick has made one, so calls from rearm or playAreaCheck
    // before that do nothing.
    if (!checkWeapon_ || context_.stopped()) return;
    auto self = std::make_shared<engine::TimerHandle>();
    *self = context_.every(kCheckEvery, [this, checker = checkWeapon_, self] {
        if (runChecker(*checker)) self->cancel();
    });
    checkWeaponTimer_ = *self;
}

bool TurnFlow::runChecker(Checker& checker) {
    Attempt& attempt = context_.attempt;
    if (!context_.world()) return true;
    // These states pass, so the run is skipped and the timer goes on polling.
    if (attempt.pauseFlag || attempt.saws.sawRemove() > 0 || sweeping()) return false;
    // All three scans run before the condition is tested because they also act: they stop stuck
    // wheels and carried saws and move the camera to a burning fuse. Folding them into the
    // condition would let short-circuiting skip some of that.
    const bool resting = wheelsRest();
    stopCrowSaws(checker);
    const bool burning = fuseBurns();
    if (resting && !burning && !attempt.doNotCall && !attempt.shouldCall && !attempt.giftPowerToCome) {
        attempt.gameOverFlag = true;
        // The checker ends here, but the decision comes 500 ms later, and decide tests the flags
        // again because they may have changed by then.
        context_.after(kDecideAfter, [this] { decide(); });
        return true;
    }
    // While a power or gift is awaited the checker keeps running; only a completed level ends it.
    return attempt.levelCompleteFlag;
}

bool TurnFlow::wheelsRest() {
    bool resting = true;
    for (WatchedWheel& watched : wheels_) {
        if (!watched.wheel) continue;
        engine::Body* body = engine::PhysicsWorld::bodyOf(*watched.wheel);
        if (!body || !body->active()) continue;
        // Read before the possible stop below, so a wheel stopped from a speed of 20 still counts
        // as moving in this run and as resting in the next.
        const engine::Vec2 v = body->linearVelocity();
        // The count is not cleared when the speed changes, so the repeats need not follow one
        // another.
        if (v.x == watched.preVel && strictlyBetween(v.x, kStuckBelow) &&
            ++watched.velCount > kStuckRepeats) {
            watched.velCount = 0;
            body->setLinearVelocity({0, 0});
        }
        watched.preVel = body->linearVelocity().x;
        if (!strictlyBetween(v.x, kResting) || !strictlyBetween(v.y, kResting)) resting = false;
    }
    return resting;
}

void TurnFlow::stopCrowSaws(Checker& checker) {
    engine::Group* world = context_.world();
    for (int i = 0; world && i < world->numChildren(); ++i) {
        const LevelObject* object = levelObjectOf(world->child(i));
        if (!object || !object->carriedSaw()) continue;  // a crow and its catch
        engine::DisplayObject& saw = *object->carriedSaw();
        engine::Body* body = engine::PhysicsWorld::bodyOf(saw);
        if (!body || body->type() != engine::BodyType::Dynamic) continue;
        // The reference points into crowSaws_ and holds only until the next crowPreVel call, which
        // may erase or add entries.
        float& preVel = crowPreVel(saw);
        // The count belongs to the checker, so repeats of different carried saws add up in it.
        if (body->linearVelocity().x == preVel && ++checker.crowRepeats >= kCrowRepeats) {
            checker.crowRepeats = 0;
            body->setLinearVelocity({0, 0});
        }
        preVel = body->linearVelocity().x;
    }
}

float& TurnFlow::crowPreVel(engine::DisplayObject& saw) {
    // Entries whose saw is gone are dropped first, so the list does not grow over the attempt.
    std::erase_if(crowSaws_, [](const WatchedWheel& w) { return !w.wheel; });
    for (WatchedWheel& watched : crowSaws_)
        if (watched.wheel.get() == &saw) return watched.preVel;
    // A saw seen for the first time starts from 0, so one that already has no horizontal speed
    // counts as a repeat at once.
    return crowSaws_.emplace_back(WatchedWheel{saw, 0, 0}).preVel;
}

bool TurnFlow::fuseBurns() {
    engine::Group* world = context_.world();
    bool burning = false;
    for (int i = 0; world && i < world->numChildren(); ++i) {
        const LevelObject* object = levelObjectOf(world->child(i));
        if (!object || !object->holdsTurn()) continue;
        burning = true;
        context_.camera.moveTo(context_.camera.rightEdgeX());
    }
    return burning;
}

void TurnFlow::decide() {
    Attempt& attempt = context_.attempt;
    // A power handed over since the rest check (the free gift's) is waited for.
    if (attempt.levelCompleteFlag || attempt.killAngel || attempt.gameOverScreen ||
        attempt.callrescueScreen || attempt.giftPowerToCome || sweeping())
        return;
    // Several checkers can each have a decision pending. Setting this before anything is reported
    // makes the later ones return above.
    attempt.callrescueScreen = true;
    if (context_.releaseFocus) context_.releaseFocus();
    const auto tell = [this](OutOfShots how) {
        if (context_.setup.hooks.outOfShots) context_.setup.hooks.outOfShots(how);
    };
    const LevelPlace& place = context_.setup.place;
    // Judged by the highest unlocked level, not the one being played, and before the counter
    // below: with 4 unlocked the attempt is lost and not counted, with 5 it is counted.
    if (place.highestUnlockedLevel <= kLastEasyLevel) return tell(OutOfShots::lose);

    Game& game = context_.game;
    const int decisions = ++game.app.retrylevelCnt;
    if (extraPowerDue(decisions, place.level, place.highestUnlockedLevel,
                      game.saves.gameData->niceExtraPowerDate, game.app.todayDate))
        return tell(OutOfShots::freeGift);
    checkWeaponTimer_.cancel();
    // Powers the player can still use are offered before more saws are sold.
    if (powersUsable(context_.stock())) return tell(OutOfShots::usePowers);
    attempt.playSound(Sound::rescueScreenSound);
    tell(OutOfShots::buySaws);
}

void TurnFlow::playAreaCheck(Saw& saw, Flight& flight) {
    // A saw at x 479 and y 319 is inside; at x 480 or y 320 it has left.
    const bool inside = saw.y() < kWorldBottom && strictlyBetween(saw.x(), kWorldHalfWidth);
    if (inside || flight.left) return;
    // Called each frame, so this latch keeps the saw from being counted out and removed twice.
    flight.left = true;
    // fireArrowFlag is cleared together with the retirement, so one shot retires one saw at most.
    if (flight.fired && !flight.fired->sawAdded() && flight.fired->fireArrowFlag) {
        context_.attempt.saws.retire();
        flight.fired->fireArrowFlag = false;
    }
    context_.after(kRemoveAfter, [this, gone = engine::Ref<Saw>(saw)] {
        if (gone) gone->removeSelf();
        Attempt& attempt = context_.attempt;
        attempt.retryAnimStarted = shotsOutRule();
        // The rule is worked out again after the wait, 510 ms after the saw left, as attempts or
        // shouldCall may have changed meanwhile.
        context_.after(kRearmAfterLeaving, [this] {
            Attempt& a = context_.attempt;
            a.retryAnimStarted = shotsOutRule();
            if (a.retryAnimStarted) {
                a.gameOverScreen = false;
                a.doNotCall = false;
                if (a.saws.sawRemove() <= 0) startChecker();
            }
            context_.showWeapon();
        });
    });
}

void TurnFlow::listenForDrop(Saw& saw) {
    auto dropped = std::make_shared<bool>(false);
    context_.game.runtime.input().onTap(
        [this, life = context_.watch(), dropped, target = engine::Ref<Saw>(saw)](const engine::TapEvent&) {
            // The life token is tested before anything reached through this object, which may be
            // gone when a tap arrives. The shared flag limits the saw to one drop.
            if (*dropped || life.expired() || !target || !target->parent()) return false;
            *dropped = true;
            if (context_.dropMark) context_.dropMark->removeSelf();
            auto& mark =
                target->parent()->add<engine::Image>("image/power/Whits-Saw.png", engine::Vec2{33, 33});
            // The mark shares the saw's parent, so the position can be copied unchanged.
            mark.setPosition(target->position());
            context_.dropMark = mark;
            // Setting the whole velocity also removes the sideways speed, which makes the fall
            // vertical; y grows downwards here.
            if (auto* body = engine::PhysicsWorld::bodyOf(*target)) body->setLinearVelocity(kDropVelocity);
            return false;  // the tap goes on to whoever else listens
        },
        saw.lifetime());
}

}  // namespace gw

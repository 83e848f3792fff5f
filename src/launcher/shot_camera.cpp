/*
 * Moves the world group during and after a shot. In flight, follow centres the saw each frame.
 * When the shot ends, one look at the world decides whether a return to the launcher is scheduled,
 * and a repeating follower starts in either case to keep wheels, turn holders and falling crow
 * saws in view. At zoom 0.5 or less neither follow nor the follower moves anything, and the return
 * re-arms instead of panning when the group lies too far off.
 */
#include "launcher/shot_camera.h"

#include "engine/physics/physics_world.h"
#include "launcher/arrow_context.h"
#include "launcher/camera.h"
#include "launcher/saw.h"
#include "world/attempt.h"

#include <cmath>
#include <memory>

namespace gw {

using namespace std::chrono_literals;

namespace {

constexpr float kBackgroundWidth = 960;
// Measured against a thing's x when following, but against the world group's own x when returning.
constexpr float kFollowWithin = 240;  // the camera follows things this near the middle
constexpr float kMoving = 5;          // points per second either way
constexpr float kBottom = 320;        // below this, a thing has left the world
constexpr float kFixedZoom = 0.5f;    // the whole background in view: the camera never moves
constexpr engine::Millis kReturnDelay = 1000ms, kReturnPan = 400ms, kFixedRearm = 500ms, kFollowEvery = 500ms;

// The limit itself does not count: with 5, a speed of 5 is still and 5.1 or -5.1 is moving.
bool faster(float v, float limit) {
    return v < -limit || v > limit;
}

// A body moving faster than kMoving on either axis.
bool moving(const engine::DisplayObject& object) {
    const engine::Body* body = engine::PhysicsWorld::bodyOf(object);
    if (!body || !body->active()) return false;
    const engine::Vec2 v = body->linearVelocity();
    return faster(v.x, kMoving) || faster(v.y, kMoving);
}

// A saw carries the name weapon too, so the type has to be asked as well.
bool isWheel(const LevelObject& object) {
    return object.tags.name == Name::weapon && object.tags.type == Type::wheel;
}

// The body of a crow's carried saw that is falling through the world (its position is in the
// world group's points, wherever the saw hangs).
const engine::Body* fallingCrowSaw(const LevelObject& object) {
    const engine::DisplayObject* saw = object.carriedSaw();
    const engine::Body* body = saw ? engine::PhysicsWorld::bodyOf(*saw) : nullptr;
    // A gravity scale of 0 means the saw is not falling, so it is not reported.
    if (!body || body->position().y >= kBottom || body->gravityScale() == 0) return nullptr;
    return body;
}

}  // namespace

void ShotCamera::centreOn(float x) {
    engine::Group* world = context_.world();
    if (!world) return;
    // At scale 1 a thing at x 100 puts the group at 140, which draws the thing at 240.
    context_.camera.moveTo(-x + world->xScale() * kBackgroundWidth / 4);
}

void ShotCamera::follow(Saw& saw) {
    Attempt& attempt = context_.attempt;
    // The swipe is remembered on the saw, so the camera leaves this flight alone even if the
    // attempt's flag is cleared later.
    if (attempt.swipeFlag) saw.swipeFlag = true;
    engine::Group* world = context_.world();
    if (!world || world->xScale() <= kFixedZoom || saw.swipeFlag || attempt.swipeFlag) return;
    if (std::abs(saw.x()) <= kFollowWithin) centreOn(saw.x());
}

bool ShotCamera::somethingMoves() const {
    engine::Group* world = context_.world();
    if (!world) return false;
    for (int i = 0; i < world->numChildren(); ++i) {
        engine::DisplayObject& child = world->child(i);
        // Speed is not asked: a saw counts until it is retired, even lying still.
        if (auto* saw = dynamic_cast<Saw*>(&child); saw && !saw->retired()) return true;
        const LevelObject* object = levelObjectOf(child);
        if (!object) continue;
        if (isWheel(*object) && moving(child)) return true;
        if (object->holdsTurn()) return true;
        // Only sideways speed counts, so a crow's saw dropping straight down does not hold up the
        // return.
        if (const auto* crowSaw = fallingCrowSaw(*object);
            crowSaw && faster(crowSaw->linearVelocity().x, kMoving))
            return true;
    }
    return false;
}

void ShotCamera::shotEnded(std::function<void()> rearm) {
    if (context_.preview) context_.preview->removeSelf();
    // Asked once, at the moment of the call. The fired saw must be retired by then, or it counts
    // as moving and no return is scheduled.
    if (!somethingMoves() && !context_.attempt.focusFlag)
        context_.after(kReturnDelay, [this, rearm = std::move(rearm)] { returnToLauncher(rearm); });
    startFollower();
}

void ShotCamera::returnToLauncher(const std::function<void()>& rearm) {
    engine::Group* world = context_.world();
    if (!world) return;
    Attempt& attempt = context_.attempt;
    // Asked afresh at each use, because the level may be decided or paused during the 400 ms pan.
    auto playGoesOn = [&attempt] {
        return !attempt.levelCompleteFlag && !attempt.gameOverScreen && !attempt.pauseFlag;
    };
    auto swipes = [this](bool on) {
        if (context_.setup.hooks.setSwipes) context_.setup.hooks.setSwipes(on);
    };
    // A group at x -200 pans, with swipes off until it arrives. At -300 it re-arms after 500 ms if
    // zoomed out, and otherwise shows the weapon at once.
    if (std::abs(world->x()) <= kFollowWithin) {
        if (playGoesOn()) swipes(false);
        context_.camera.panToLeftEdge(kReturnPan, [this, playGoesOn, swipes] {
            if (!playGoesOn()) return;
            swipes(true);
            context_.showWeapon();
        });
    } else if (world->xScale() <= kFixedZoom) {
        if (!playGoesOn()) return;
        context_.after(kFixedRearm, [swipes, rearm] {
            swipes(true);
            if (rearm) rearm();
        });
    } else {
        context_.showWeapon();
    }
}

void ShotCamera::startFollower() {
    // The callback needs its own handle to cancel itself, but the handle exists only once every()
    // returns; the shared holder is filled in before the first tick.
    auto timer = std::make_shared<engine::TimerHandle>();
    *timer = context_.every(kFollowEvery, [this, timer] {
        engine::Group* world = context_.world();
        if (!world) {
            timer->cancel();
            return;
        }
        const Attempt& attempt = context_.attempt;
        // The timer is not cancelled here, so following resumes at a later tick once the zoom and
        // flags allow it.
        if (world->xScale() <= kFixedZoom || attempt.focusFlag || attempt.swipeFlag) return;
        for (int i = 0; i < world->numChildren(); ++i) {
            engine::DisplayObject& child = world->child(i);
            const LevelObject* object = levelObjectOf(child);
            if (!object) continue;
            if (isWheel(*object)) {
                const engine::Body* body = engine::PhysicsWorld::bodyOf(child);
                if (!body || !body->active()) continue;
                const engine::Vec2 v = body->linearVelocity();
                // One centring on a wheel ends the follower. Turn holders and crow saws keep it
                // running, and if several are present the last child handled sets the camera.
                if ((v.x >= kMoving || v.y >= kMoving) && std::abs(child.x()) <= kFollowWithin) {
                    centreOn(child.x());
                    timer->cancel();
                    return;
                }
            } else if (object->holdsTurn()) {
                context_.camera.moveTo(context_.camera.rightEdgeX());
            } else if (const auto* saw = fallingCrowSaw(*object)) {
                const engine::Vec2 v = saw->linearVelocity();
                if ((v.x >= kMoving || v.y >= kMoving) && std::abs(saw->position().x) <= kFollowWithin)
                    centreOn(saw->position().x);
            }
        }
    });
}

}  // namespace gw

/*
 * Runs a cycle of showing, vanishing and searching, driven by timers and transitions. searchTick()
 * shows the ghost at the spot its last probe found free and at once lays a probe at a random spot
 * for the next appearance, so that spot is watched during the whole show. setGhost() fades the
 * ghost in and books vanish(), which in turn restarts the search. Handles of the running fades and
 * timers are kept so that a death can stop the cycle midway. The alpha of the face doubles as
 * state: it decides whether a hit counts. The deaths that the ghost handles itself end in
 * fadeAway(), which plays the last animation and then removes it.
 */
#include "zombies/ghost_zombie.h"

#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

#include <algorithm>
#include <cmath>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kSearchTick = 30ms;
constexpr engine::Millis kFadeInParts = 1000ms;
constexpr engine::Millis kFadeIn = 1500ms;
constexpr engine::Millis kShows = 6000ms;
constexpr engine::Millis kFadeOut = 1000ms;
constexpr engine::Millis kGone = 2000ms;
constexpr float kProbeRadius = 20;
constexpr float kRemoveAbove = 50;

FaceLook ghostLook() {
    return {engine::ImageSheet::grid("sprites/Ghost/ghostBody.png", {30, 39}, 4, {60, 78}),
            {.name = "seq1", .frames = {1, 2, 3, 4, 3, 2}, .time = 1000ms, .loopCount = 6},
            {},
            {}};
}

// The group holds the new sprite; callers keep just a pointer, good as long as the sprite stays in
// the group.
engine::Sprite& sheetSprite(engine::Group& group, const char* path, engine::Vec2 frame, int count,
                            engine::Vec2 sheet, engine::SpriteSequence sequence) {
    return group.add<engine::Sprite>(engine::ImageSheet::grid(path, frame, count, sheet),
                                     std::vector{std::move(sequence)});
}

// A candidate spot: taken as soon as anything touches it.
}  // namespace

// To everything else a probe is a body without a name: a fire saw bursts on it, a knife sticks.
struct GhostZombie::Probe : engine::Circle, LevelObject, engine::ContactListener {
    Probe(engine::DisplayContext& context, Attempt& play)
        : Circle(context, kProbeRadius), LevelObject(play, {}) {
        setAlpha(0);
    }
    engine::DisplayObject& display() override { return *this; }
    void collision(const engine::Contact& contact) override {
        (void)contact;
        // Never set back to false: each new spot gets a new probe. The contact's phase does not
        // matter, one touch is enough.
        taken = true;
    }
    bool taken = false;
};

namespace {

// Takes the bounds in either order, since the dragger may lie left of or above the corner. Both
// ends can be drawn: 120.4 and 80 give a whole number from 80 to 120.
int drawBetween(engine::Random& random, float a, float b) {
    return random.uniformInt(static_cast<int>(std::lround(std::min(a, b))),
                             static_cast<int>(std::lround(std::max(a, b))));
}
}  // namespace

GhostZombie::GhostZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at,
                         engine::Vec2 dragger)
    : Zombie(context, play, ZombieKind::ghost, at, ghostLook()), corner_(at), dragger_(dragger) {
    endIdle();
    eyes_ = &sheetSprite(*this, "sprites/Ghost/ghostEyes.png", {15, 16}, 5, {30, 48},
                         {.name = "seq1",
                          .frames = {1, 2, 1, 2, 1, 3, 2, 3, 4, 3, 2, 3, 5, 2, 5, 3, 1, 2, 1},
                          .time = 6000ms,
                          .loopCount = 1});
    blastSprite_ = &sheetSprite(*this, "sprites/Ghost/ghostBlast.png", {71, 72}, 8, {213, 216},
                                {.name = "seq1", .count = 8, .time = 1000ms, .loopCount = 1});
    blastSprite_->setVisible(false);
    removeSprite_ = &sheetSprite(*this, "sprites/Ghost/ghostRemove.png", {32, 119}, 6, {128, 238},
                                 {.name = "ghostRemoveSequence", .count = 6, .time = 350ms, .loopCount = 1});
    removeSprite_->setVisible(false);
    removeSprite_->setPosition({0, -kRemoveAbove});
    // The spot it was placed on counts as free: the first tick shows it there.
    probeSpot_ = at;
    startSearch();
}

// Keeps the handle so that endCycle() can cancel the step; a timer started past this helper would
// go on after a death.
engine::TimerHandle GhostZombie::later(engine::Millis delay, std::function<void()> fn) {
    auto timer = attempt.after(delay, *this, std::move(fn));
    timerArray_.push_back(timer);
    return timer;
}

engine::TransitionHandle GhostZombie::fade(engine::DisplayObject& object, float alpha, engine::Millis time) {
    auto t = object.transition({.alpha = alpha, .time = time});
    transArray_.push_back(t);
    return t;
}

// Cancels first, so that no two searches run side by side.
void GhostZombie::startSearch() {
    search_.cancel();
    search_ = everyWhile(attempt, kSearchTick, *this, [this] { searchTick(); });
}

void GhostZombie::searchTick() {
    if (isRemoved || !parent()) return;
    // With a probe out, its spot is free if nothing has touched it since it was laid. Without one,
    // only firstSpot_ can allow a showing. A taken spot leaves the timer running, so another spot
    // is tried every 30 ms until one holds.
    if (probe_ ? !probe_->taken : firstSpot_) {
        search_.cancel();
        // There is no return after this: the tick goes on to lay the probe for the next
        // appearance. Position and probeSpot_ must be used here, before probeSpot_ is overwritten
        // below.
        setGhost(probeSpot_);
    }
    // With both corners equal there is no rectangle to draw from, and the ghost comes back to the
    // same point each time.
    const bool fixed = dragger_ == corner_;
    const engine::Vec2 spot =
        fixed ? corner_
              : engine::Vec2{static_cast<float>(drawBetween(attempt.random(), corner_.x, dragger_.x)),
                             static_cast<float>(drawBetween(attempt.random(), corner_.y, dragger_.y))};
    firstSpot_ = false;
    if (probe_) probe_->removeSelf();
    probeSpot_ = spot;
    // The probe goes into the ghost's parent, not into the ghost, so that its position is in the
    // same coordinates setGhost() uses and does not shift when the ghost moves.
    auto& probe = parent()->add<Probe>(attempt);
    probe.setPosition(spot);
    // A spot on the record's own lines is never tested.
    const bool tested = spot.x != corner_.x && spot.y != corner_.y;
    // A sensor without gravity stays on its spot and notices what touches it without pushing it
    // away.
    attempt.physics().addBody(probe, {.shape = engine::shape::Circle{kProbeRadius},
                                      .sensor = true,
                                      .sleepingAllowed = false,
                                      .gravityScale = 0});
    // Without a listener, taken stays false and the next search accepts the spot. With the corner
    // at (100, 200), a draw of (100, 230) is accepted so, as is the one point of a fixed ghost.
    if (!tested) engine::PhysicsWorld::bodyOf(probe)->clearListener();
    probe_ = probe;
}

void GhostZombie::carriedBy(engine::Vec2 offset) {
    corner_ = corner_ + offset;
    dragger_ = dragger_ + offset;
    // The spot waiting to be tested goes along too, and counts as free once there.
    probeSpot_ = probeSpot_ + offset;
    // probe_ must be emptied here, because searchTick() looks at firstSpot_ only when there is no
    // probe.
    if (probe_) probe_->removeSelf();
    probe_ = {};
    firstSpot_ = true;
}

void GhostZombie::setGhost(engine::Vec2 spot) {
    // Dropping the handles without cancelling is enough here: the search starts 2000 ms after
    // vanish(), when its 1000 ms fade and the earlier timers have run out.
    transArray_.clear();
    timerArray_.clear();
    // The face's alpha leaves zero as this fade begins, so the ghost can be hit well before it is
    // fully seen.
    fade(face(), 1, kFadeInParts);
    fade(*eyes_, 1, kFadeInParts);
    setPosition(spot);
    if (!attempt.pauseFlag) attempt.playSound(Sound::ghostZombieSound);
    // The show is timed from the end of this fade. The face plays 6 loops of 1000 ms and the eyes
    // one of 6000 ms, so both finish as kShows runs out; change these times together. From one
    // appearance to the next it takes at least 1500 + 6000 + 2000 + 30 = 9530 ms.
    fade(*this, 1, kFadeIn).then([this] {
        blastSprite_->setVisible(false);
        face().setAlpha(1);
        eyes_->setAlpha(1);
        face().setSequence("seq1");
        face().play();
        eyes_->setSequence("seq1");
        eyes_->play();
        later(kShows, [this] { vanish(); });
    });
}

void GhostZombie::vanish() {
    blastSprite_->setVisible(true);
    blastSprite_->setSequence("seq1");
    blastSprite_->play();
    if (!attempt.pauseFlag) attempt.playSound(Sound::ghostGoneSound);
    // Set to zero at once, not faded: showing() turns false here and hits stop counting, while the
    // whole ghost still takes a second to fade with the blast animation.
    face().setAlpha(0);
    eyes_->setAlpha(0);
    fade(*this, 0, kFadeOut);
    later(kGone, [this] {
        blastSprite_->setVisible(false);
        startSearch();
    });
}

// Stops whichever phase is running. Left alive, a fade would change the alpha of the dying ghost,
// and a timer could call vanish() or start a new search.
void GhostZombie::endCycle() {
    search_.cancel();
    for (auto& t : transArray_) t.cancel();
    for (auto& t : timerArray_) t.cancel();
    transArray_.clear();
    timerArray_.clear();
}

// Full alpha comes first, because death can strike in the middle of a fade, and the removal sprite
// is inside the ghost and would share its faintness. The kill is counted now; the object itself
// goes when the 350 ms sequence ends.
void GhostZombie::fadeAway() {
    setAlpha(1);
    eyes_->setVisible(false);
    removeSprite_->setVisible(true);
    removeSprite_->setAlpha(1);
    removeSprite_->onSprite = [this](const engine::SpriteEvent& e) {
        if (e.phase == engine::SpritePhase::Ended) removeSelf();
    };
    removeSprite_->setSequence("ghostRemoveSequence");
    removeSprite_->play();
    attempt.countGoal(&GoalData::ghostZombieCount, kGhostKillsGoal, Goal::ghostZombies);
    attempt.killed();
}

// Kinds other than spike, plain and bigSaw do nothing to a ghost.
void GhostZombie::hitBy(const Hit& hit) {
    if (!showing()) return;  // saws pass through a ghost that does not show
    if (hit.kind == HitKind::spike) {
        spikeRule();
    } else if (hit.kind == HitKind::plain || hit.kind == HitKind::bigSaw) {
        kill(hit);
    }
}

void GhostZombie::die(const Hit& hit) {
    endCycle();
    face().setVisible(false);
    blastSprite_->setVisible(false);
    if (probe_) probe_->removeSelf();
    // The body goes before the picture does, so that nothing can strike the ghost during its last
    // 350 ms.
    attempt.physics().removeBody(*this);
    attempt.addScore(points().plainKill + hitterBonus(hit));
    attempt.playSound(Sound::zombieKillSound);
    countHammerKill(hit);
    fadeAway();
}

void GhostZombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    isRemoved = true;
    attempt.addScore(points().spikeStanding);
    search_.cancel();
    if (parent()) spikPowerAnim(*parent(), position());
    if (firstStanding) {
        attempt.playSound(Sound::zombieKillSound);
        // Holds the attempt and not the ghost, so the second sound does not depend on the ghost
        // still being there.
        attempt.after(300ms, [&attempt = attempt] { attempt.playSound(Sound::zombieKillSound); });
    }
    if (probe_) probe_->removeSelf();
    attempt.physics().removeBody(*this);
    fadeAway();
}

void GhostZombie::caughtInBlast(Blast& blast) {
    // An exploding zombie's blast does not reach a ghost; the others take it whole, showing or not.
    if (blast.source() == BlastSource::explodingZombie || blast.source() == BlastSource::explodingSpike)
        return;
    // Reached only by blasts that do catch it; the early return above leaves the cycle and the
    // probe as they were.
    endCycle();
    if (probe_) probe_->removeSelf();
    Zombie::caughtInBlast(blast);
}

}  // namespace gw

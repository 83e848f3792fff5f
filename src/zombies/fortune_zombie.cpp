/*
 * Runs a zombie that pays out saws when it dies. hitBy() sorts the hits, and both deaths, die()
 * for ordinary kills and dieBySpike() for the spike, go through grant() and then death(). grant()
 * fills the saw queue, shows the prizes, counts towards the goal and tells the rest of the game;
 * death() throws the halves and removes the zombie. The idle loop runs beside this on timerID1
 * until death() ends it.
 */
#include "zombies/fortune_zombie.h"

#include "core/game.h"
#include "engine/base/math.h"
#include "engine/display/transitions.h"
#include "launcher/saw.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kFirstLoop = 100ms;
constexpr engine::Millis kLoop = 5000ms;
constexpr engine::Millis kStarTurn = 1500ms;
constexpr engine::Millis kSpikeSawGoes = 10ms;
constexpr int kHalfKill = 200;  // paid before the bonus and again at the death

FaceLook fortuneLook() {
    return {engine::ImageSheet::grid("sprites/Zombie Faces/fortune_face.png", {30, 36}, 5, {60, 108}),
            {.name = "seq1",
             .frames = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1},
             .time = 2000ms,
             .loopCount = 1},
            {"sprites/Zombie Faces/frtuneUp.png", {28, 25}},
            {"sprites/Zombie Faces/frtunedown.png", {29, 16}}};
}

// Kinds without a prize picture of their own give Prize::nothing; grant() still adds those saws to
// the queue and counts them.
Prize prizeOf(SawKind kind) {
    switch (kind) {
        case SawKind::fire: return Prize::fire;
        case SawKind::hammer: return Prize::hammer;
        case SawKind::tapDown: return Prize::tapDown;
        default: return Prize::nothing;
    }
}
}  // namespace

FortuneZombie::FortuneZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at,
                             SawKind bonusType, int bonusCount)
    : Zombie(context, play, ZombieKind::fortune, at, fortuneLook()),
      bonusType_(bonusType),
      bonusCount_(bonusCount) {
    smile_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/Zombie Faces/fortune_lips.png", {20, 11}, 5, {20, 55}),
        std::vector{engine::SpriteSequence{.name = "seq1",
                                           .frames = {1, 2, 3, 4, 5, 5, 5, 5, 5, 4, 3, 2, 1},
                                           .time = 2000ms,
                                           .loopCount = 1}});
    smile_->setPosition({0, 12});
    star_ = &add<engine::Image>("sprites/Zombie Faces/fortune_star.png", engine::Vec2{12, 13});
    star_->setPosition({-2, 13});
    star_->setAlpha(0);
    // Its face loop replaces the blink at random: every five seconds, from a tenth of a second on.
    endIdle();
    // The outer timer does no more than start the inner one, so the first loop plays 100 + 5000 =
    // 5100 ms after the zombie was made. timerID1 is overwritten at each stage and so names the
    // timer now pending.
    timerID1 = attempt.after(kFirstLoop, *this,
                             [this] { timerID1 = attempt.after(kLoop, *this, [this] { idleStep(); }); });
}

void FortuneZombie::idleStep() {
    if (isRemoved) return;
    face().setSequence("seq1");
    face().play();
    smile_->setSequence("seq1");
    smile_->play();
    star_->setAlpha(1);
    // Starting from 0 makes 1440 degrees four full turns. They take 1.5 seconds, so the star is
    // hidden again well before the next step.
    star_->setRotation(0);
    star_->transition({.rotation = 1440, .time = kStarTurn}).then([star = star_] {
        star->setRotation(0);
        star->setAlpha(0);
    });
    timerID1 = attempt.after(kLoop, *this, [this] { idleStep(); });
}

void FortuneZombie::showFace(bool shown) {
    face().setVisible(shown);
    smile_->setVisible(shown);
}

void FortuneZombie::caughtInBlast(Blast& blast) {
    hitBy({.kind = HitKind::blast, .hitter = blast.tags, .by = &blast});
}

void FortuneZombie::hitBy(const Hit& hit) {
    if (hit.kind == HitKind::none) return;
    attempt.playSound(Sound::fortunePrizeSound);
    if (hit.kind == HitKind::spike) {
        spikeRule();
        // The timer copies the saw's pointer, since `hit` itself may be gone 10 ms later, and it
        // is tied to the saw's display object, not to the zombie.
        if (hit.by) attempt.after(kSpikeSawGoes, hit.by->display(), [saw = hit.by] { retireSaw(*saw); });
        return;
    }
    // Ice stops a plain hit outright and infection turns it into a cure; a blast or the big saw
    // ignores both. The prize sound has already played by then, even for a hit that changes
    // nothing.
    const bool forced = hit.kind == HitKind::blast || hit.kind == HitKind::bigSaw;
    if (frozen() && !forced) return;
    if (infected() && !forced) {
        cure();
        return;
    }
    kill(hit);
}

void FortuneZombie::die(const Hit& hit) {
    if (infected()) cure();
    attempt.addScore(kHalfKill + hitterBonus(hit));
    // The prize bursts are placed at the zombie, so this has to come before death() removes it.
    // The payments before and after add up to points().plainKill plus the hitter's bonus.
    grant();
    death();
    attempt.addScore(points().plainKill - kHalfKill);
    countHammerKill(hit);
    attempt.killed();
}

void FortuneZombie::dieBySpike(bool firstStanding) {
    (void)firstStanding;
    // A hidden zombie is passed over: it neither pays nor counts as killed.
    if (isRemoved || !isShown()) return;
    isRemoved = true;
    if (infected()) cure();
    if (parent()) spikPowerAnim(*parent(), position());
    paySpike();
    grant();
    death();
    attempt.killed();
}

void FortuneZombie::grant() {
    // The saws join the queue before either event is sent, so a handler that reads the queue finds
    // them there.
    attempt.saws.addFortune(bonusType_, bonusCount_);
    attempt.events().send(TrayChanged{});  // the bonus saws show in the tray at once
    attempt.retryAnimStarted = false;      // there is a shot to come after all
    for (int i = 0; i < bonusCount_; ++i) {
        prizeBurstAt(*this, prizeOf(bonusType_));
        // Every bonus saw counts; the goal is called again at each one past the mark.
        int& saws = attempt.game.saves.goalData.edit().fortuneZombieCount;
        saws = engine::addCapped(saws, 1);
        // With the count one short of the mark, a bonus of 3 saws calls unlockGoal() three times.
        if (saws >= kFortuneSawsGoal) attempt.game.goals.unlockGoal(Goal::fortuneZombies);
    }
    attempt.events().send(FortuneKilled{bonusType_, bonusCount_});
}

void FortuneZombie::death() {
    endIdle();
    attempt.playSound(Sound::zombieKillSound);
    throwHalves();
    splat();
    clearIce();
    isRemoved = true;
    removeSelf();
}

}  // namespace gw

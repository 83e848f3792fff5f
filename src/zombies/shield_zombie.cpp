/*
 * Runs the shield zombie's two-hit life and the broken-shield picture that stands in for its face
 * after the first hit. The picture is built hidden as a child of the zombie, and breakShield shows
 * it. hitCnt_ decides between breaking and killing, and also whether the face may be shown. The
 * zombie and its shield can both be caught by one blast, so they use the shield's isRemoved mark
 * to pay and count the goal once between them.
 */
#include "zombies/shield_zombie.h"

#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "zombies/faces.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr int kShieldBreak = 35;
constexpr int kBrokenShieldCatch = 50;
constexpr engine::Millis kSparkShows = 500ms;

bool fromExplodingZombie(BlastSource source) {
    return source == BlastSource::explodingZombie || source == BlastSource::explodingSpike;
}
}  // namespace

BrokenShield::BrokenShield(engine::DisplayContext& context, Attempt& play)
    : Image(context, "image/shield_broken_zombie.png", engine::Vec2{28, 36}),
      LevelObject(play, {.name = Name::brokenShield}) {
    setVisible(false);
    play.physics().addBody(
        *this, {.shape = engine::shape::Circle{20}, .sensor = true, .type = engine::BodyType::Static});
}

// isShown() keeps the shield from being frozen while it still waits, hidden, behind an unbroken
// one.
bool BrokenShield::canFreeze() const {
    return !isRemoved && !frozen() && isShown();
}

// Callers must check canFreeze first: there is no test here, and a second call would pay again and
// add more ice.
void BrokenShield::freeze() {
    tags.type = Type::freezed;
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(false);
    attempt.playSound(Sound::freezeZombieSound);
    attempt.addScore(kFreezePoints);
    if (parent()) {
        // The ice goes beside the shield, in the zombie's group, so removing the shield alone does
        // not take it away; thaw and caughtInBlast remove it themselves.
        auto& ice = parent()->add<engine::Image>("sprites/Zombie Faces/freedze_Image.png", size());
        ice.setPosition(position());
        ice_ = ice;
    }
}

void BrokenShield::thaw() {
    if (isRemoved || !frozen()) return;
    attempt.playSound(Sound::freezeBreakSound);
    if (ice_) {
        if (parent())
            ParticlesAnim(*parent(), attempt, {"sprites/Zombie Faces/freeze6.png", {12, 21}}, position(),
                          true);
        ice_->removeSelf();
    }
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(true);
    attempt.addScore(zombiePoints(Type1::shield).thaw);
    tags.type = Type::unFreezed;
}

void BrokenShield::caughtInBlast(Blast& blast) {
    if (isRemoved) return;
    // This comes before the visibility test, so an exploding zombie's blast pays for the shield
    // even while it is hidden. Under another blast a hidden shield stays, and a visible one goes
    // without pay.
    if (fromExplodingZombie(blast.source())) {
        attempt.addScore(kBrokenShieldCatch);
        attempt.countGoal(&GoalData::shieldZombieCount, kShieldKillsGoal, Goal::shieldZombies);
    } else if (!isVisible()) {
        return;
    }
    isRemoved = true;
    if (ice_) ice_->removeSelf();
    removeSelf();
}

ShieldZombie::ShieldZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::shield, at, faceLook(ZombieKind::shield)) {
    brokenShield_ = add<BrokenShield>(attempt);
}

void ShieldZombie::showFace(bool shown) {
    // Keeps the face hidden once the shield is broken, even when clearInfection asks for it back.
    face().setVisible(shown && hitCnt_ == 0);
}

void ShieldZombie::hitBy(const Hit& hit) {
    if (hit.kind == HitKind::spike) {
        spikeRule();
        return;
    }
    if (hit.kind != HitKind::plain && hit.kind != HitKind::bigSaw) return;
    const bool shieldFrozen = brokenShield_ && brokenShield_->frozen();
    // Ice on either the zombie or its broken shield stops a plain hit; the big saw cuts through
    // both.
    if (hit.kind != HitKind::bigSaw && (frozen() || shieldFrozen)) return;
    // For an infected zombie, three plain hits run 1 and back to 0 (cured), 1 (shield broken), 2
    // (killed).
    ++hitCnt_;
    if (infected() && hit.kind != HitKind::bigSaw) {
        --hitCnt_;  // a cure is no hit
        // Must follow the decrement: the cure calls showFace(true), which shows the face only at a
        // count of 0.
        cure();
    } else if (hitCnt_ == 1 && hit.kind != HitKind::bigSaw) {
        breakShield();
    } else {
        kill(hit);
    }
}

void ShieldZombie::breakShield() {
    face().setVisible(false);
    attempt.addScore(kShieldBreak);
    attempt.playSound(Sound::shieldBreakSound);
    auto& spark = add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/spark_animation.png", {53, 61}, 5, {106, 183}),
        std::vector{engine::SpriteSequence{.name = "sparkAnim", .count = 5, .time = 500ms, .loopCount = 1}});
    spark.setPosition({-face().width() / 2, 0});
    spark.play();
    // The spark plays one loop of 500 ms, so it is hidden as its last frame ends; it stays a child
    // of the zombie.
    spark.after(kSparkShows, [&spark] { spark.setVisible(false); });
    if (brokenShield_) {
        brokenShield_->toFront();
        brokenShield_->setVisible(true);
    }
    // Raised after the shield so that it is drawn above it.
    spark.toFront();
    endIdle();
}

void ShieldZombie::removeShield() {
    if (!brokenShield_) return;
    // The mark makes a later caughtInBlast return without paying. A shield that is still a child
    // goes when the zombie is removed.
    brokenShield_->isRemoved = true;
    if (brokenShield_->parent() != this) brokenShield_->removeSelf();
}

void ShieldZombie::die(const Hit& hit) {
    hitCnt_ = 0;
    attempt.addScore(points().plainKill + hitterBonus(hit));
    removeShield();
    attempt.playSound(Sound::zombieKillSound);
    clearOverlaysForDeath();
    throwHalves();
    splat();
    endIdle();
    removeSelf();
    attempt.countGoal(&GoalData::shieldZombieCount, kShieldKillsGoal, Goal::shieldZombies);
    countHammerKill(hit);
    attempt.killed();
}

void ShieldZombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    isRemoved = true;
    if (parent()) spikPowerAnim(*parent(), position());
    removeShield();
    paySpike();
    spikeSound(firstStanding);
    clearOverlaysForDeath();
    throwHalves();
    splat();
    attempt.countGoal(&GoalData::shieldZombieCount, kShieldKillsGoal, Goal::shieldZombies);
    attempt.killed();
    removeSelf();
}

void ShieldZombie::blastDeath(BlastSource source) {
    // An exploding zombie's blast reaches the broken shield too, which stands where the zombie
    // stands, and pays for it; its catch takes the zombie at once, so the shield goes with it here.
    // The other blasts count the shield here.
    if (!fromExplodingZombie(source)) {
        attempt.countGoal(&GoalData::shieldZombieCount, kShieldKillsGoal, Goal::shieldZombies);
    } else if (brokenShield_ && !brokenShield_->isRemoved) {
        attempt.addScore(kBrokenShieldCatch);
        attempt.countGoal(&GoalData::shieldZombieCount, kShieldKillsGoal, Goal::shieldZombies);
    }
    // If the zombie is caught first, it has paid above and this mark stops the shield from paying;
    // if the shield was first, its own mark skipped the branch above. Either way the 50 points
    // come once.
    removeShield();
}

}  // namespace gw

/*
 * Runs a zombie whose death is an explosion that takes time. hitBy() decides whether a hit counts,
 * explode() sets off the blast at once, and a timer pays the score and removes the zombie 500 ms
 * later. Until then exploding_ turns further hits away, while dieBySpike() may still take over and
 * finish the zombie its own way. Both paths share blastSprite_, and isRemoved tells the late timer
 * that the other path has already paid.
 */
#include "zombies/exploding_zombie.h"

#include "engine/physics/physics_world.h"
#include "launcher/saw.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kFlame = 500ms;
constexpr engine::Millis kExplosion = 500ms;
constexpr engine::Vec2 kFaceSize{28, 31};
constexpr float kFlameHeight = 29;

FaceLook explodingLook() {
    return {engine::ImageSheet::grid("sprites/Zombie Faces/fire_face1.png", {28, 28}, 6, {56, 84}),
            {.name = "seq1",
             .frames = {1, 2, 3, 4, 5, 6, 5, 6, 5, 6, 5, 4, 3, 2, 1},
             .time = 1500ms,
             .loopCount = 1},
            {},
            {}};
}
}  // namespace

ExplodingZombie::ExplodingZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::exploding, at, explodingLook()) {
    // The indexes 0, 1 and 2 put the picture, the flame and the glow before the children the base
    // constructor has already added, the moving face among them. The blast is added last, and
    // playBlast() brings it to the front again.
    faceImage_ =
        &insert(std::make_unique<engine::Image>(context, "sprites/Zombie Faces/face.png", kFaceSize), 0);
    flame_ = &insert(
        std::make_unique<engine::Sprite>(
            context, engine::ImageSheet::grid("sprites/Zombie Faces/fire_flame.png", {33, 29}, 3, {99, 29}),
            std::vector{engine::SpriteSequence{.name = "seq1", .count = 3, .time = 500ms, .loopCount = 1}}),
        1);
    flame_->setPosition({0, -20});
    glow_ = &insert(
        std::make_unique<engine::Image>(context, "sprites/Zombie Faces/glow.png", engine::Vec2{28, 10}), 2);
    glow_->setPosition({0, -10});
    blastSprite_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/zombieBlast.png", {160, 150}, 8, {480, 450}),
        std::vector{engine::SpriteSequence{.name = "blastAnim", .count = 8, .time = 500ms, .loopCount = 1}});
    blastSprite_->setVisible(false);
    blastSprite_->onSprite = [this](const engine::SpriteEvent& e) {
        if (e.phase == engine::SpritePhase::Ended) blastSprite_->setVisible(false);
    };
    flameTimer_ = attempt.after(kFlame, *this, [this] { flameStep(); });
}

void ExplodingZombie::flameStep() {
    if (isRemoved) return;
    flame_->setSequence("seq1");
    flame_->play();
    // Each step arms the next, so flameTimer_ holds the one still pending and a single cancel()
    // ends the chain. The 500 ms gap equals the flame's own running time.
    flameTimer_ = attempt.after(kFlame, *this, [this] { flameStep(); });
}

void ExplodingZombie::showFace(bool shown) {
    faceImage_->setVisible(shown);
    face().setVisible(shown);
    flame_->setVisible(shown);
}

engine::Vec2 ExplodingZombie::iceSize() const {
    // The ice has to cover the flame as well as the face: 28 + 5 = 33 wide and 31 + 29 = 60 high.
    return {kFaceSize.x + 5, kFaceSize.y + kFlameHeight};
}

void ExplodingZombie::caughtInBlast(Blast& blast) {
    // Every blast sets it off through its own rule; no catch kills it.
    hitBy({.kind = HitKind::blast, .hitter = blast.tags, .by = &blast});
}

void ExplodingZombie::hitBy(const Hit& hit) {
    if (exploding_ || isRemoved) return;
    if (hit.kind == HitKind::spike) {
        spikeRule();
        if (hit.by) retireSaw(*hit.by);  // it stops the spike saw itself
        return;
    }
    // Blasts and the big saw go through ice and infection alike. A plain saw does nothing to a
    // frozen zombie, even an infected one, and on one that is infected but not frozen it is spent
    // on the cure.
    const bool forced = hit.kind == HitKind::blast || hit.kind == HitKind::bigSaw;
    if (hit.kind == HitKind::none || (frozen() && !forced)) return;
    if (infected() && !forced) {
        cure();
        return;
    }
    explode(hit);
}

void ExplodingZombie::playBlast() {
    blastSprite_->toFront();
    blastSprite_->setVisible(true);
    blastSprite_->setSequence("blastAnim");
    blastSprite_->play();
}

void ExplodingZombie::explode(const Hit& hit) {
    // Raised before the blast is set off, so that a blast reaching this zombie, its own included,
    // cannot start a second explosion.
    exploding_ = true;
    playBlast();
    attempt.playSound(Sound::explodingZombieSound);
    if (parent()) setOffBlast(attempt, *parent(), BlastSource::explodingZombie, position()).setVisible(false);
    // The price and the hammer flag are worked out now and copied into the timer, because `hit` is
    // a reference that need not last the 500 ms.
    const int paid = points().plainKill + hitterBonus(hit);
    const bool hammer = hit.sawType == SawKind::hammer;
    attempt.after(kExplosion, *this, [this, paid, hammer] {
        if (isRemoved) return;  // a spike explosion took it meanwhile
        if (infected()) cure();
        endIdle();
        flameTimer_.cancel();
        attempt.addScore(paid);
        isRemoved = true;
        removeSelf();
        if (hammer) countHammerKill({.sawType = SawKind::hammer});
        attempt.killed();
    });
}

void ExplodingZombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    const bool riding = rider();
    if (firstStanding) {
        attempt.playSound(Sound::explodingZombieSound);
        // This timer captures the attempt and not the zombie, so the second bang does not depend
        // on the zombie still being there.
        attempt.after(300ms, [&attempt = attempt] { attempt.playSound(Sound::explodingZombieSound); });
    } else if (riding) {
        attempt.playSound(Sound::explodingZombieSound);
    }
    playBlast();
    if (parent()) {
        spikPowerAnim(*parent(), position());
        setOffBlast(attempt, *parent(), riding ? BlastSource::explodingZombie : BlastSource::explodingSpike,
                    position());
    }
    if (infected()) cure();
    clearIce();
    endIdle();
    // Stopped before flame_ is removed below, since flameStep() plays that sprite.
    flameTimer_.cancel();
    // The emptied zombie stays until its blast has played out.
    faceImage_->removeSelf();
    face().setVisible(false);
    flame_->removeSelf();
    glow_->removeSelf();
    attempt.physics().removeBody(*this);
    paySpike();
    attempt.killed();
    isRemoved = true;
    exploding_ = true;
    // Replaces the constructor's handler, which just hides the sprite: here the end of the blast
    // also ends the zombie.
    blastSprite_->onSprite = [this](const engine::SpriteEvent& e) {
        if (e.phase == engine::SpritePhase::Ended) removeSelf();
    };
}

}  // namespace gw

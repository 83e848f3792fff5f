/*
 * Runs a zombie that has to be beaten twice: first its own ice, then the thawed body under it. The
 * state between the two is tags.type, which broken() reads; breakIce() sets it, and hitBy() and
 * showFace() choose by it. While the ice holds, a plain hit just sets off a FreezeBurst where the
 * zombie stands, an unseen, short-lived sensor that freezes what it overlaps. Once the ice is
 * broken, the same hit kills.
 */
#include "zombies/cool_zombie.h"

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "zombies/faces.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kBurstRadius = 50;
constexpr engine::Millis kBurstArms = 1ms;
constexpr engine::Millis kBurstLasts = 100ms;

class FreezeBurst : public engine::Circle, public engine::ContactListener {
public:
    FreezeBurst(engine::DisplayContext& context, Attempt& attempt) : Circle(context, kBurstRadius) {
        setAlpha(0);
        // The body waits for a timer because setOffFreezeBurst() sets the position after this
        // constructor has returned; added right here, it would be made before the burst stands in
        // its place. The burst removes itself about 1 + 100 = 101 ms after it was made.
        attempt.after(kBurstArms, *this, [this, &attempt] {
            attempt.physics().addBody(*this, {.shape = engine::shape::Circle{kBurstRadius},
                                              .sensor = true,
                                              .sleepingAllowed = false,
                                              .gravityScale = 0});
            attempt.after(kBurstLasts, *this, [this] { removeSelf(); });
        });
    }

    void collision(const engine::Contact& contact) override {
        if (!contact.began()) return;
        auto* target = dynamic_cast<Freezable*>(levelObjectOf(contact.other));
        if (target && target->canFreeze()) target->freeze();
    }
};
}  // namespace

void setOffFreezeBurst(Attempt& attempt, engine::Group& parent, engine::Vec2 at) {
    parent.add<FreezeBurst>(attempt).setPosition(at);
}

CoolZombie::CoolZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::cool, at, faceLook(ZombieKind::cool)) {
    brokenBody_ = &add<engine::Image>("image/Freeze-Zombie.png", engine::Vec2{26, 30});
    brokenBody_->setVisible(false);
}

void CoolZombie::showFace(bool shown) {
    // Under broken ice the zombie shows its thawed body, never its face again.
    face().setVisible(shown && !broken());
    brokenBody_->setVisible(shown && broken());
}

void CoolZombie::hitBy(const Hit& hit) {
    if (hit.kind == HitKind::spike) {
        spikeRule();
        return;
    }
    if (hit.kind == HitKind::blast || hit.kind == HitKind::none) return;
    if (infected() && hit.kind != HitKind::bigSaw) {
        cure();
        return;
    }
    // A first hammer finds the ice whole and goes on to breakIce(); a second one finds broken()
    // true and kills. The big saw kills in either state.
    if (hit.kind == HitKind::bigSaw || broken()) {
        kill(hit);
    } else if (hit.hitter.type == Type::hammer) {
        breakIce();
    } else if (parent()) {
        setOffFreezeBurst(attempt, *parent(), position());
        endIdle();
    }
}

void CoolZombie::breakIce() {
    if (isRemoved || broken()) return;
    tags.type = Type::unFreezed;
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(true);
    // The type has to be unFreezed by now, since showFace() asks broken() which picture to show;
    // run earlier, this would bring the face back.
    clearInfection();  // shows the thawed body in the face's place
    attempt.playSound(Sound::freezeBreakSound);
    if (parent())
        ParticlesAnim(*parent(), attempt, {"sprites/Zombie Faces/freeze6.png", {12, 21}}, position(), true);
    attempt.addScore(points().thaw);
    endIdle();
}

void CoolZombie::thaw() {
    if (frozen()) breakIce();
}

void CoolZombie::die(const Hit& hit) {
    clearOverlaysForDeath();
    attempt.addScore(points().plainKill + hitterBonus(hit));
    attempt.playSound(Sound::zombieKillSound);
    throwHalves();
    splat();
    endIdle();
    countHammerKill(hit);
    attempt.killed();
    removeSelf();
}

void CoolZombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    // Set before anything is paid, so that a second call returns above and the kill counts once.
    isRemoved = true;
    paySpike();
    if (parent()) spikPowerAnim(*parent(), position());
    spikeSound(firstStanding);
    clearOverlaysForDeath();
    attempt.killed();
    removeSelf();  // no halves and no splat for this kind
}

}  // namespace gw

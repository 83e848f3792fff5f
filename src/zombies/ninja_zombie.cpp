/*
 * Gives the ninja zombie its cry and its two deaths, by a hit and by a spike, both of which throw
 * four knives into the zombie's group. Each death marks the zombie first and acts 1 ms later, in a
 * callback that removes it last, because the knives need its parent and position. A knife flies as
 * a sensor until it meets something it does not pass through, then stops and fades.
 */
#include "zombies/ninja_zombie.h"

#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "zombies/faces.h"

#include <array>
#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kKnifeSpeed = 300;
constexpr float kKnifeRadius = 15;
constexpr std::array kKnifeAngles{45.f, 135.f, 225.f, 315.f};
constexpr engine::Millis kKnifeActs = 10ms;
constexpr engine::Millis kKnifeFades = 400ms;
constexpr engine::Millis kNinjaActs = 1ms;

// A knife flies on through these.
bool passesThrough(Name name) {
    return name == Name::part1 || name == Name::part2 || name == Name::zombie || name == Name::weapon ||
           name == Name::laserAnim;
}
}  // namespace

// The name makes classifyHit report a plain hit, and type1 earns kKnifeBonus in hitterBonus.
Knife::Knife(engine::DisplayContext& context, Attempt& play)
    : Image(context, "image/Ninja_saw.png", engine::Vec2{36, 36}),
      LevelObject(play, {.name = Name::weapon, .type = Type::knife, .type1 = Type1::knife}) {}

void Knife::collision(const engine::Contact& contact) {
    if (!contact.began() || isRemoved) return;
    const LevelObject* other = levelObjectOf(contact.other);
    // Something that is no level object also stops the knife.
    if (other && passesThrough(other->bodyTags().name)) return;
    // The body is changed outside the contact callback. Several contacts may each set this timer;
    // the first stick() to run marks the knife and the rest return.
    attempt.after(kKnifeActs, *this, [this] { stick(); });
}

void Knife::stick() {
    if (isRemoved) return;
    isRemoved = true;
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setType(engine::BodyType::Static);
    transition({.alpha = 0, .time = kKnifeFades}).then([this] { removeSelf(); });
}

void fourSquare(Attempt& attempt, engine::Group& group, engine::Vec2 at) {
    for (float angle : kKnifeAngles) {
        auto& knife = group.add<Knife>(attempt);
        knife.setPosition(at);
        knife.setRotation(angle);
        const float rad = angle * std::numbers::pi_v<float> / 180;
        // 45 degrees gives about (212, 212), right and down, and a spin of 225; 135 gives (-212,
        // 212) and a spin of -675.
        const engine::Vec2 velocity{kKnifeSpeed * std::cos(rad), kKnifeSpeed * std::sin(rad)};
        // It turns the way it flies, five times its angle a second.
        const float spin = velocity.x >= 0 ? 5 * angle : -5 * angle;
        attempt.physics().addBody(knife, {.shape = engine::shape::Circle{kKnifeRadius},
                                          .density = 1,
                                          .friction = 0.2f,
                                          .bounce = 0.3f,
                                          .sensor = true,
                                          .linearVelocity = velocity,
                                          .angularVelocity = spin});
    }
}

NinjaZombie::NinjaZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::weaponed, at, faceLook(ZombieKind::weaponed)) {}

void NinjaZombie::idleStep() {
    // A pause silences the cry, but the base step still runs and keeps the blink chain going.
    if (isShown() && !isRemoved && !attempt.pauseFlag) attempt.playSound(Sound::ninjaZombieSound);
    Zombie::idleStep();
}

void NinjaZombie::die(const Hit& hit) {
    // Marked at once, so a second hit in the meantime finds it dying; it acts a moment later.
    const int paid = points().plainKill + hitterBonus(hit);
    // The hit is a local of Zombie::collision and is gone when the callback runs, so the callback
    // gets copies of the score and this flag.
    const bool hammer = hit.sawType == SawKind::hammer;
    attempt.after(kNinjaActs, *this, [this, paid, hammer] {
        if (parent()) fourSquare(attempt, *parent(), position());
        endIdle();
        attempt.playSound(Sound::zombieKillSound);
        clearOverlaysForDeath();
        attempt.addScore(paid);
        // countHammerKill reads nothing but sawType, so a hit with that one field is enough.
        if (hammer) countHammerKill({.sawType = SawKind::hammer});
        attempt.killed();
        removeSelf();
    });
}

void NinjaZombie::dieBySpike(bool firstStanding) {
    // spikeRule calls this directly, not through kill(), so the guard and the mark are made here.
    if (isRemoved) return;
    isRemoved = true;
    attempt.after(kNinjaActs, *this, [this, firstStanding] {
        if (parent()) {
            spikPowerAnim(*parent(), position());
            fourSquare(attempt, *parent(), position());
        }
        endIdle();
        paySpike();
        spikeSound(firstStanding);
        clearOverlaysForDeath();
        attempt.killed();
        removeSelf();
    });
}

}  // namespace gw

#include "zombies/zombie.h"

#include "core/goals.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "launcher/hit_effects.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <array>
#include <vector>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kBodyRadius = 20;
constexpr float kHalfOffset = 10;
constexpr float kHalfRadius = 14;
constexpr float kHalfSpin = 700;
constexpr engine::Millis kFirstIdle = 5000ms;
constexpr std::array kIdleDelays{3000ms, 5000ms, 7000ms, 9000ms, 11000ms};
constexpr engine::Millis kBlastDeath = 200ms;
constexpr int kSweepBonus = 100;
constexpr int kHammerKillsGoal = 15;
constexpr int kExplosionKillsGoal = 200;
constexpr int kZombieKillsGoal = 300;

// A dead half: a picture that waits, hidden, until its zombie dies, then flies.
class DeadHalf : public engine::Image, public LevelObject {
public:
    DeadHalf(engine::DisplayContext& context, Attempt& play, Name name, const HalfPicture& look)
        : Image(context, look.picture, look.size), LevelObject(play, {.name = name}) {
        setVisible(false);
    }
    engine::DisplayObject& display() override { return *this; }

    void fly(float spin, engine::Vec2 velocity) {
        setVisible(true);
        attempt.physics().addBody(*this, {.shape = engine::shape::Circle{kHalfRadius},
                                          .sensor = true,
                                          .linearVelocity = velocity,
                                          .angularVelocity = spin});
    }
};
}  // namespace

HitKind classifyHit(const Tags& other) {
    if (other.name == Name::blast) return HitKind::blast;
    if (other.type == Type::bigSaw) return HitKind::bigSaw;
    if (other.type == Type::spike) return HitKind::spike;
    if (other.name == Name::weapon) return HitKind::plain;
    return HitKind::none;
}

Zombie::Zombie(engine::DisplayContext& context, Attempt& play, ZombieKind kind, engine::Vec2 at,
               FaceLook look)
    : Group(context), LevelObject(play, zombieTags(kind)), kind_(kind), look_(std::move(look)) {
    setPosition(at);
    face_ = &add<engine::Sprite>(look_.sheet, std::vector{look_.idle});
    attempt.physics().addBody(
        *this,
        {.shape = engine::shape::Circle{kBodyRadius}, .sensor = true, .type = engine::BodyType::Static});
    timerID1 = attempt.after(kFirstIdle, *this, [this] { idleStep(); });
}

bool Zombie::rider() const {
    const auto* path = parent() ? levelObjectOf(*parent()) : nullptr;
    return path && path->tags.name == Name::movingZombiePath;
}

void Zombie::idleStep() {
    if (!isShown() || isRemoved) return;  // the chain ends here
    face_->setSequence(look_.idle.name);
    face_->play();
    const auto next =
        kIdleDelays[static_cast<std::size_t>(attempt.random().uniformInt(0, kIdleDelays.size() - 1))];
    timerID1 = attempt.after(next, *this, [this] { idleStep(); });
}

void Zombie::createParts() {
    if (!parent()) return;
    auto& upper = parent()->add<DeadHalf>(attempt, Name::part1, look_.upper);
    upper.setPosition(position() + engine::Vec2{0, -kHalfOffset});
    auto& lower = parent()->add<DeadHalf>(attempt, Name::part2, look_.lower);
    lower.setPosition(position() + engine::Vec2{0, kHalfOffset});
    part1_ = upper;
    part2_ = lower;
}

void Zombie::throwHalves() {
    auto* upper = dynamic_cast<DeadHalf*>(part1_.get());
    auto* lower = dynamic_cast<DeadHalf*>(part2_.get());
    if (!upper || !lower) return;  // a rider of a kind whose path makes none
    const float a = static_cast<float>(attempt.random().uniformInt(100, 200));
    const float b = static_cast<float>(attempt.random().uniformInt(50, 150));
    attempt.after(1ms, *upper,
                  [upper = engine::Ref<DeadHalf>(upper), lower = engine::Ref<DeadHalf>(lower), a, b] {
                      upper->fly(kHalfSpin, {-a, -b});
                      if (lower) lower->fly(-kHalfSpin, {a, -b});
                  });
}

void Zombie::collision(const engine::Contact& contact) {
    if (!contact.began() || isRemoved || !isShown()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (!other) return;
    const Hit hit{classifyHit(other->tags), other->tags, other->sawType()};
    switch (hit.kind) {
        case HitKind::none:
        case HitKind::blast: return;  // the blast asks for itself
        case HitKind::spike: spikeRule(); return;
        case HitKind::plain:
            if (frozen()) return;
            if (infected()) {
                cure();
                return;
            }
            break;
        case HitKind::bigSaw: break;
    }
    if (ownHit(hit)) kill(hit);
}

void Zombie::kill(const Hit& hit) {
    if (isRemoved || !isShown()) return;
    isRemoved = true;
    timerID1.cancel();
    timerID1 = {};
    if (infected()) {
        attempt.addScore(kInfectedDeathBonus);
        clearInfection();
    }
    int paid = points().plainKill;
    if (hit.hitter.type1 == Type1::knife) paid += kKnifeBonus;
    if (hit.hitter.type1 == Type1::birdSaw) paid += kBirdSawBonus;
    attempt.addScore(paid);
    clearIce();
    attempt.playSound(Sound::zombieKillSound);
    throwHalves();
    doSplat(*parent(), position(), attempt.decoration());
    if (hit.sawType == SawKind::hammer)
        attempt.countGoal(&GoalData::killZombieHammerCount, kHammerKillsGoal, Goal::hammerKills);
    if (enemy()) attempt.killed(tags.type1);
    removeSelf();
}

void Zombie::spikeRule() {
    engine::Group* world = attempt.world();
    if (!world) return;
    std::vector<engine::Ref<Zombie>> standing, riders;
    auto sameKind = [this](engine::DisplayObject& o) -> Zombie* {
        auto* z = dynamic_cast<Zombie*>(&o);
        return z && !z->isRemoved && z->tags.type1 == tags.type1 ? z : nullptr;
    };
    for (int i = world->numChildren() - 1; i >= 0; --i) {
        engine::DisplayObject& child = world->child(i);
        if (Zombie* z = sameKind(child)) standing.emplace_back(*z);
        auto* path = dynamic_cast<engine::Group*>(&child);
        const LevelObject* tagged = levelObjectOf(child);
        if (!path || !tagged || tagged->tags.name != Name::movingZombiePath) continue;
        for (int j = path->numChildren() - 1; j >= 0; --j)
            if (Zombie* z = sameKind(path->child(j))) riders.emplace_back(*z);
    }
    bool first = true;
    for (auto& z : standing)
        if (z) z->dieBySpike(std::exchange(first, false));
    for (auto& z : riders)
        if (z) z->dieBySpike(false);
}

void Zombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    isRemoved = true;
    const bool riding = rider();
    attempt.addScore(riding ? points().spikeRider : points().spikeStanding);
    attempt.playSound(Sound::zombieKillSound);
    if (firstStanding && !riding)
        attempt.after(300ms, [&attempt = attempt] { attempt.playSound(Sound::zombieKillSound); });
    clearIce();
    if (infected()) {
        attempt.addScore(kInfectedDeathBonus);
        clearInfection();
    }
    throwHalves();
    doSplat(*parent(), position(), attempt.decoration());
    spikPowerAnim(*parent(), position());
    if (enemy()) attempt.killed();
    removeSelf();
}

void Zombie::cure() {
    attempt.playSound(Sound::breakInfectSound);
    clearInfection();
    attempt.addScore(points().cure);
}

void Zombie::clearInfection() {
    infection_ = false;
    face_->setVisible(true);
    if (infectedSprite_) infectedSprite_->removeSelf();
    if (infectedFaceSprite_) infectedFaceSprite_->removeSelf();
}

void Zombie::clearIce() {
    if (ice_) ice_->removeSelf();
}

void Zombie::infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                    std::unique_ptr<engine::DisplayObject> faceOverlay) {
    if (isRemoved || infection_) return;
    infection_ = true;
    face_->setVisible(false);
    infectedSprite_ = insert(std::move(bodyOverlay));
    infectedFaceSprite_ = insert(std::move(faceOverlay));
}

void Zombie::freeze() {
    if (isRemoved || frozen()) return;
    tags.type = Type::freezed;
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(false);
    auto& ice = add<engine::Image>("sprites/Zombie Faces/freedze_Image.png", face_->size());
    ice_ = ice;
}

void Zombie::thaw() {
    if (isRemoved || !frozen()) return;
    attempt.playSound(Sound::freezeBreakSound);
    if (ice_) {
        burstDebris(*parent(), {"sprites/Zombie Faces/freeze6.png", {12, 21}}, position());
        clearInfection();
        clearIce();
    }
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(true);
    attempt.addScore(points().thaw);
    tags.type = Type::unFreezed;
}

void Zombie::caughtInBlast(Blast& blast) {
    if (isRemoved || !isShown()) return;
    attempt.countGoal(&GoalData::explosionZombieCount, kExplosionKillsGoal, Goal::explosionKills);
    auto& burnt = parent()->add<engine::Image>("image/burn-face-zombie.png", engine::Vec2{30, 47});
    burnt.setPosition(position() + engine::Vec2{0, 1});
    isRemoved = true;
    const int paid = blast.catchPoints(tags.type1, infected());
    const auto named = blast.fromFireSaw() ? std::optional(tags.type1) : std::nullopt;
    attempt.after(kBlastDeath, *this, [this, paid, named, face = engine::Ref<engine::Image>(burnt)] {
        if (face) {
            engine::TransitionSpec fade{.alpha = 0, .time = 500ms};
            face->transition(fade).then([face] {
                if (face) face->removeSelf();
            });
        }
        timerID1.cancel();
        timerID1 = {};
        clearIce();
        clearInfection();
        attempt.addScore(paid);
        if (enemy()) attempt.killed(named);
        removeSelf();
    });
}

void Zombie::sweptAway() {
    if (isRemoved || !enemy()) return;  // angels stay, and are counted as saved by the sweep
    isRemoved = true;
    if (kind_ != ZombieKind::cool) {  // an ice zombie leaves no halves to the sweep
        throwHalves();
        doSplat(*parent(), position(), attempt.decoration());
    }
    attempt.addScore(points().swept + kSweepBonus);
    clearIce();
    if (infected()) {
        attempt.addScore(kInfectedDeathBonus);
        clearInfection();
    }
    removeSelf();
    attempt.countGoal(&GoalData::killZombieCount, kZombieKillsGoal, Goal::zombieKills);
}

}  // namespace gw

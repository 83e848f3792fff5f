/*
 * Carries a zombie through its life: built with a face sprite and a static sensor body, it blinks
 * on a self-renewing timer until something touches it. collision classifies the toucher, hitBy
 * weighs ice and infection, and kill marks isRemoved before the overridable die pays and removes
 * the zombie. Spikes, blasts and the sweep come in by their own methods and set the same mark, so
 * a zombie dies once. Steps that read the parent or position have to run before removeSelf. The
 * free helpers tie repeated work to an object and visit the zombies of one kind.
 */
#include "zombies/zombie.h"

#include "core/game.h"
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
// Used both for the victim's removal and for the start of the puff, so the two happen together.
constexpr engine::Millis kBlastDeath = 200ms;
constexpr int kSweepBonus = 100;

// A dead half: a picture that waits, hidden, until its zombie dies, then flies.
class DeadHalf : public engine::Image, public LevelObject {
public:
    DeadHalf(engine::DisplayContext& context, Attempt& play, Name name, const HalfPicture& look)
        : Image(context, look.picture, look.size), LevelObject(play, {.name = name}) {
        setVisible(false);
    }
    engine::DisplayObject& display() override { return *this; }

    // The body is added here, not in the constructor, so a waiting half takes no part in physics.
    void fly(float spin, engine::Vec2 velocity) {
        setVisible(true);
        attempt.physics().addBody(*this, {.shape = engine::shape::Circle{kHalfRadius},
                                          .sensor = true,
                                          .linearVelocity = velocity,
                                          .angularVelocity = spin});
    }
};
}  // namespace

void throwDeadHalves(Attempt& attempt, engine::Group& group, engine::Vec2 at, const HalfPicture& upper,
                     const HalfPicture& lower, float scale, std::optional<engine::Millis> lasts) {
    auto& up = group.add<DeadHalf>(attempt, Name::part1, upper);
    auto& down = group.add<DeadHalf>(attempt, Name::part2, lower);
    for (DeadHalf* half : {&up, &down}) {
        half->setPosition(at);
        half->setScale(scale);
        if (lasts) half->after(*lasts, [half] { half->removeSelf(); });
    }
    // One pair of numbers serves both halves, so they mirror each other: 150 and 80 send the upper
    // one at (-150, -80) and the lower at (150, -80).
    const float a = static_cast<float>(attempt.random().uniformInt(100, 200));
    const float b = static_cast<float>(attempt.random().uniformInt(50, 150));
    // The timer is set on the upper half; the lower may have gone by itself, so it is tested.
    attempt.after(1ms, up, [up = engine::Ref<DeadHalf>(up), down = engine::Ref<DeadHalf>(down), a, b] {
        up->fly(kHalfSpin, {-a, -b});
        if (down) down->fly(-kHalfSpin, {a, -b});
    });
}

// The order matters: a big saw or a spike that is also named weapon has to be recognised by its
// type before the name makes it a plain hit.
HitKind classifyHit(const Tags& other) {
    if (other.name == Name::blast) return HitKind::blast;
    if (other.type == Type::bigSaw) return HitKind::bigSaw;
    if (other.type == Type::spike) return HitKind::spike;
    if (other.name == Name::weapon) return HitKind::plain;
    return HitKind::none;
}

int hitterBonus(const Hit& hit) {
    if (hit.hitter.type1 == Type1::knife) return kKnifeBonus;
    if (hit.hitter.type1 == Type1::birdSaw) return kBirdSawBonus;
    return 0;
}

// When the subject is gone the timer still ticks but fn is skipped, until the attempt's lifetime
// ends or the caller cancels the handle.
engine::TimerHandle everyWhile(Attempt& attempt, engine::Millis period, const engine::DisplayObject& subject,
                               std::function<void()> fn) {
    return attempt.game.runtime.scheduler().every(
        period,
        [subject = engine::Ref<const engine::DisplayObject>(subject), fn = std::move(fn)] {
            if (subject) fn();
        },
        attempt.lifetime());
}

void eachFrameWhile(Attempt& attempt, const engine::DisplayObject& subject, std::function<void()> fn) {
    auto& scheduler = attempt.game.runtime.scheduler();
    // The listener needs its own id to remove itself, but the id is known only after eachFrame
    // returns; the shared cell lets it be filled in afterwards.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = scheduler.eachFrame(
        [&scheduler, id, subject = engine::Ref<const engine::DisplayObject>(subject), fn = std::move(fn)] {
            if (subject)
                fn();
            else
                scheduler.removeFrameListener(*id);
        },
        attempt.lifetime());
}

void prizeBurstAt(const engine::DisplayObject& object, Prize kind) {
    const engine::DisplayObject* top = &object;
    while (top->parent()) top = top->parent();
    auto* stage = dynamic_cast<engine::Group*>(const_cast<engine::DisplayObject*>(top));
    // An object with no parent is its own root, and there is nowhere to draw the burst.
    if (!stage || stage == &object || !object.parent()) return;
    // The position is in the parent's coordinates, while the burst goes into the root group, so it
    // is converted first.
    coinAnimcall(*stage, kind, object.parent()->localToContent(object.position()));
}

void forEachOfKind(engine::Group& world, Type1 kind, const std::function<void(Zombie&, bool riding)>& fn) {
    // The zombies are gathered before fn is called, because fn may remove them and shift the child
    // indexes. With children A, a path holding B and C, and D, all of one kind, the order is D, A,
    // C, B.
    std::vector<engine::Ref<Zombie>> standing, riders;
    auto sameKind = [kind](engine::DisplayObject& o) -> Zombie* {
        auto* z = dynamic_cast<Zombie*>(&o);
        return z && !z->isRemoved && z->tags.type1 == kind ? z : nullptr;
    };
    for (int i = world.numChildren() - 1; i >= 0; --i) {
        engine::DisplayObject& child = world.child(i);
        if (Zombie* z = sameKind(child)) standing.emplace_back(*z);
        auto* path = dynamic_cast<engine::Group*>(&child);
        const LevelObject* tagged = levelObjectOf(child);
        if (!path || !tagged || tagged->tags.name != Name::movingZombiePath) continue;
        for (int j = path->numChildren() - 1; j >= 0; --j)
            if (Zombie* z = sameKind(path->child(j))) riders.emplace_back(*z);
    }
    // Tested again, since an earlier call may have killed or removed this one.
    for (auto& z : standing)
        if (z && !z->isRemoved) fn(*z, false);
    for (auto& z : riders)
        if (z && !z->isRemoved) fn(*z, true);
}

Zombie::Zombie(engine::DisplayContext& context, Attempt& play, ZombieKind kind, engine::Vec2 at,
               FaceLook look)
    : Group(context), LevelObject(play, zombieTags(kind)), kind_(kind), look_(std::move(look)) {
    setPosition(at);
    face_ = &add<engine::Sprite>(look_.sheet, std::vector{look_.idle});
    attempt.physics().addBody(
        *this,
        {.shape = engine::shape::Circle{kBodyRadius}, .sensor = true, .type = engine::BodyType::Static});
    // The callback runs after construction, so the call reaches an override such as
    // NinjaZombie::idleStep.
    timerID1 = attempt.after(kFirstIdle, *this, [this] { idleStep(); });
}

// Judged by the parent's tag, so the answer is right only while the zombie still stands in its
// group.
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
    // Each step sets the next, so a zombie that is hidden when its step comes stops blinking for
    // good unless something calls idleStep again.
    timerID1 = attempt.after(next, *this, [this] { idleStep(); });
}

void Zombie::endIdle() {
    timerID1.cancel();
    timerID1 = {};
}

// Call it after the zombie is inserted and placed. The halves go beside it, not inside it, so they
// outlast its removeSelf. For a zombie at (100, 200) they wait at (100, 190) and (100, 210).
void Zombie::createParts() {
    if (!parent() || look_.upper.picture.empty()) return;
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
    if (rider()) {                 // a rider's halves wait on its point, wherever it has got to
        upper->setPosition(position());
        lower->setPosition(position());
    }
    const float a = static_cast<float>(attempt.random().uniformInt(100, 200));
    const float b = static_cast<float>(attempt.random().uniformInt(50, 150));
    // Set on the upper half and not on the zombie, which its death removes straight after this
    // call.
    attempt.after(1ms, *upper,
                  [upper = engine::Ref<DeadHalf>(upper), lower = engine::Ref<DeadHalf>(lower), a, b] {
                      upper->fly(kHalfSpin, {-a, -b});
                      if (lower) lower->fly(-kHalfSpin, {a, -b});
                  });
}

void Zombie::splat() {
    if (parent()) doSplat(*parent(), position(), attempt.decoration());
}

void Zombie::collision(const engine::Contact& contact) {
    if (!contact.began() || isRemoved || !isShown()) return;
    LevelObject* other = levelObjectOf(contact.other);
    if (!other || other == this) return;
    // This hit lives only for the call, so a die() that acts later must copy what it needs from
    // it.
    const Hit hit{classifyHit(other->tags), other->tags, other->sawType(), other};
    if (hit.kind != HitKind::none) hitBy(hit);
}

void Zombie::hitBy(const Hit& hit) {
    switch (hit.kind) {
        case HitKind::none:
        case HitKind::blast: return;  // the blast asks for itself
        case HitKind::spike: spikeRule(); return;
        case HitKind::plain:
            // Ice is tested before infection: a plain hit on a zombie that is both does nothing,
            // and the infection stays.
            if (frozen()) return;
            if (infected()) {
                cure();
                return;
            }
            break;
        // The big saw skips both tests and so kills through ice and infection.
        case HitKind::bigSaw: break;
    }
    // A kind can deal with the hit itself in ownHit; a false result stops the kill.
    if (ownHit(hit)) kill(hit);
}

void Zombie::kill(const Hit& hit) {
    if (isRemoved || !isShown()) return;
    // Marked before die(), so further contacts are ignored even when an override puts its work
    // off.
    isRemoved = true;
    die(hit);
}

void Zombie::die(const Hit& hit) {
    endIdle();
    clearOverlaysForDeath();
    attempt.addScore(points().plainKill + hitterBonus(hit));
    attempt.playSound(Sound::zombieKillSound);
    // The halves and the splat use the parent and position, so they come before removeSelf.
    throwHalves();
    splat();
    countHammerKill(hit);
    // The two normal kinds report their type1 with the kill; others dying here are counted without
    // it.
    const bool named = kind_ == ZombieKind::normal || kind_ == ZombieKind::normal1;
    if (enemy()) attempt.killed(named ? std::optional(tags.type1) : std::nullopt);
    removeSelf();
}

void Zombie::countHammerKill(const Hit& hit) {
    if (hit.sawType == SawKind::hammer)
        attempt.countGoal(&GoalData::killZombieHammerCount, kHammerKillsGoal, Goal::hammerKills);
}

// One touch of a spike kills the zombies of this type1 throughout the world, riders and this one
// included.
void Zombie::spikeRule() {
    engine::Group* world = attempt.world();
    if (!world) return;
    bool first = true;
    // The flag goes to the first standing zombie and riders do not use it up: with two standing
    // and one riding the calls get true, false, false. With riders alone nobody gets it.
    forEachOfKind(*world, tags.type1,
                  [&first](Zombie& z, bool riding) { z.dieBySpike(!riding && std::exchange(first, false)); });
}

void Zombie::dieBySpike(bool firstStanding) {
    // kill() is not on this path, so the mark is checked and set here.
    if (isRemoved) return;
    isRemoved = true;
    // Needs the parent, since riders and standing zombies are paid differently.
    paySpike();
    spikeSound(firstStanding);
    clearOverlaysForDeath();
    throwHalves();
    splat();
    if (parent()) spikPowerAnim(*parent(), position());
    if (enemy()) attempt.killed();
    removeSelf();
}

void Zombie::paySpike() {
    attempt.addScore(rider() ? points().spikeRider : points().spikeStanding);
}

void Zombie::spikeSound(bool firstStanding) {
    attempt.playSound(Sound::zombieKillSound);
    // The second sound captures the attempt and not the zombie, which is removed well before the
    // 300 ms are over.
    if (firstStanding)
        attempt.after(300ms, [&attempt = attempt] { attempt.playSound(Sound::zombieKillSound); });
}

void Zombie::clearOverlaysForDeath() {
    clearIce();
    // The flag must be read before clearInfection resets it, or the bonus would be lost.
    if (infected()) {
        attempt.addScore(kInfectedDeathBonus);
        clearInfection();
    }
}

void Zombie::cure() {
    attempt.playSound(Sound::breakInfectSound);
    clearInfection();
    attempt.addScore(points().cure);
}

// Also called for zombies that are not infected, where it just asks for the face to be shown. It
// pays nothing; callers add their own points.
void Zombie::clearInfection() {
    infection_ = false;
    showFace(true);
    if (infectedSprite_) infectedSprite_->removeSelf();
    if (infectedFaceSprite_) infectedFaceSprite_->removeSelf();
}

void Zombie::clearIce() {
    if (ice_) ice_->removeSelf();
}

bool Zombie::canBeInfected() const {
    return !isRemoved && !infection_ && tags.type != Type::angel && isShown();
}

// The overlays become children of the zombie. If the infection is refused they are destroyed on
// return.
void Zombie::infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                    std::unique_ptr<engine::DisplayObject> faceOverlay) {
    if (isRemoved || infection_) return;
    infection_ = true;
    showFace(false);
    infectedSprite_ = insert(std::move(bodyOverlay));
    infectedFaceSprite_ = insert(std::move(faceOverlay));
}

// The face test also refuses a shield zombie whose shield has broken; from then on its
// BrokenShield is what can be frozen.
bool Zombie::canFreeze() const {
    // What the infection hides is not frozen, and neither is what is already ice or dying.
    return !isRemoved && !frozen() && isShown() && face_->isVisible();
}

void Zombie::freeze() {
    if (isRemoved || frozen()) return;
    // type1 is left alone, so forEachOfKind still finds a frozen zombie by its kind.
    tags.type = Type::freezed;
    // No longer a sensor, the body is solid to what hits it until thaw turns this back.
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(false);
    attempt.playSound(Sound::freezeZombieSound);
    if (tags.type1 == Type1::cool) return;  // an ice zombie turns solid, with neither ice nor points
    attempt.addScore(kFreezePoints);
    auto& ice = add<engine::Image>("sprites/Zombie Faces/freedze_Image.png", iceSize());
    ice_ = ice;
}

void Zombie::thaw() {
    if (isRemoved || !frozen()) return;
    attempt.playSound(Sound::freezeBreakSound);
    // Empty for a cool zombie, which got no ice in freeze; it skips the particles and keeps an
    // infection it may have.
    if (ice_) {
        ParticlesAnim(*parent(), attempt, {"sprites/Zombie Faces/freeze6.png", {12, 21}}, position(), true);
        // A frozen zombie can still be infected; thawing clears that too, without the points of a
        // cure.
        clearInfection();
        clearIce();
    }
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setSensor(true);
    attempt.addScore(thawPoints());
    tags.type = Type::unFreezed;
}

namespace {
// The burnt face that a blast of a TNT box, a barrel or a fire saw leaves where its victim stood, under a
// grey puff of smoke 200 ms later: the face fades as the puff begins, and both go 10 ms after it ends. Both
// stand beside the victim, so the puff plays out whatever becomes of the explosive.
void leaveBurntFace(Attempt& attempt, engine::Group& where, engine::Vec2 at) {
    auto& burnt = where.add<engine::Image>("image/burn-face-zombie.png", engine::Vec2{30, 47});
    burnt.setPosition(at + engine::Vec2{0, 1});
    attempt.after(kBlastDeath, burnt, [&attempt, &where, face = engine::Ref<engine::Image>(burnt)] {
        auto& puff = where.add<engine::Sprite>(
            engine::ImageSheet::grid("sprites/Ghost/ghostBlast.png", {71, 72}, 8, {213, 216}),
            std::vector{
                engine::SpriteSequence{.name = "zombieBlast", .count = 8, .time = 500ms, .loopCount = 1}});
        puff.setFillColor({0.204f, 0.204f, 0.204f, 1});
        puff.setScale(0.6f);
        puff.setPosition(face->position());
        puff.onSprite = [&attempt, face,
                         self = engine::Ref<engine::Sprite>(puff)](const engine::SpriteEvent& e) {
            if (e.phase == engine::SpritePhase::Began && face) face->transition({.alpha = 0, .time = 500ms});
            if (e.phase != engine::SpritePhase::Ended || !self) return;
            // The sprite is removed a little later, not from inside its own event handler.
            attempt.after(10ms, *self, [face, self] {
                if (face) face->removeSelf();
                if (self) self->removeSelf();
            });
        };
        // Started after onSprite is set, so that the handler gets the Began event that fades the
        // face.
        puff.play();
    });
}
}  // namespace

void Zombie::caughtInBlast(Blast& blast) {
    if (!catchable() || !parent()) return;
    // Marked at once, though the zombie may stand for 200 ms more; in that time hits and spikes
    // pass it by.
    isRemoved = true;
    attempt.countGoal(&GoalData::explosionZombieCount, kExplosionKillsGoal, Goal::explosionKills);
    const BlastSource source = blast.source();
    // Worked out now, while the infection can still be read; finish clears it. The infection
    // counts through catchPoints, so finish does not call clearOverlaysForDeath, which would add
    // its own bonus.
    const int paid = blast.catchPoints(tags.type1, infected());
    const auto named = blast.fromFireSaw() ? std::optional(tags.type1) : std::nullopt;
    // The source and points are captured by value, so the delayed call does not depend on the
    // blast object.
    auto finish = [this, paid, named, source] {
        endIdle();
        clearIce();
        clearInfection();
        // Lets a kind add its own rule; the shield zombie counts its goal and retires its shield
        // here.
        blastDeath(source);
        attempt.addScore(paid);
        if (enemy()) attempt.killed(named);
        removeSelf();  // the whole zombie, overlays and all
    };
    // An exploding zombie's blast takes its victims at once; the others 200 ms later.
    if (source == BlastSource::explodingZombie || source == BlastSource::explodingSpike) {
        finish();
        return;
    }
    // Left beside the victim now, while its parent and position are at hand.
    leaveBurntFace(attempt, *parent(), position());
    attempt.after(kBlastDeath, *this, std::move(finish));
}

void Zombie::sweptAway() {
    if (isRemoved || !enemy()) return;  // angels stay, and are counted as saved by the sweep
    isRemoved = true;
    // Of the kinds with halves, only the ice zombie keeps them from the sweep.
    if (zombieKindRow(kind_).halves && kind_ != ZombieKind::cool) {
        throwHalves();
        splat();
    }
    // An infected zombie earns kInfectedDeathBonus on top, from the next call. Unlike the other
    // deaths here, the sweep does not call attempt.killed().
    attempt.addScore(points().swept + kSweepBonus);
    clearOverlaysForDeath();
    removeSelf();
    attempt.countGoal(&GoalData::killZombieCount, kZombieKillsGoal, Goal::zombieKills);
}

}  // namespace gw

/*
 * Lets the mushroom, the booster and the rolling wheel answer their contacts. Bouncer and Booster
 * first pass each contact through hitterOf, then replace the hitter's velocity, and only after
 * that count it on the hitter itself, so the hit that reaches the limit is still thrown before the
 * saw or wheel goes. A wheel is built without a body; roll gives it one later, and a timer from
 * the constructor watches its height. Its three ways out, leave, breakApart and sweptAway, each
 * guard against a second run, because each sends ShowWeapon.
 */
#include "objects/bouncers.h"

#include "engine/base/math.h"
#include "engine/physics/physics_world.h"
#include "launcher/hit_effects.h"
#include "launcher/saw.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kBounceShown = 500ms;
constexpr float kThrowBack = 500, kThrowUp = 200;
constexpr int kBouncesPerSaw = 5;
constexpr int kBouncesPerWheel = 15;

constexpr engine::Millis kBoostShown = 700ms;
constexpr engine::Vec2 kBoost{800, -100};
constexpr int kBoostsPerSaw = 5;
constexpr float kFlameOffset = 17, kFlameBurning = 10;

constexpr float kWheelRadius = 16;
constexpr float kWorldBottom = 320;
constexpr engine::Millis kWheelCheck = 1000ms;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// True when the contact's other party is a hitter: anything named "weapon".
LevelObject* hitterOf(const engine::Contact& contact) {
    // other is null when the contact's party is no level object, so it is tested before its tags
    // are read.
    LevelObject* other = levelObjectOf(contact.other);
    return contact.began() && other && other->tags.name == Name::weapon ? other : nullptr;
}
}  // namespace

Bouncer::Bouncer(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : Sprite(context, engine::ImageSheet::grid("sprites/masroomAnim.png", {57, 50}, 6, {114, 150}),
             {{.name = "bounceAnim", .start = 1, .count = 6, .time = kBounceShown, .loopCount = 1}}),
      LevelObject(play, {.name = Name::bounceBackObj}) {
    setPosition(at.position + engine::Vec2{0, -7});
    // Only a strip right of the middle is solid: a hitter from the left meets its left face.
    attempt.physics().addBody(
        *this, {.shape = engine::shape::Polygon{{{11.5f, -12}, {27.5f, -12}, {27.5f, 12}, {11.5f, 12}}},
                .type = engine::BodyType::Static});
}

std::optional<Debris> Bouncer::debris() const {
    return Debris{"image/pieces/bounceBackObj.png", {14, 6}};
}

void Bouncer::collision(const engine::Contact& contact) {
    LevelObject* hitter = hitterOf(contact);
    if (!hitter) return;
    // Only the sound depends on the game's state; the throw and the count below happen in any
    // case.
    if (!attempt.gameOverFlag && !attempt.levelCompleteFlag && !attempt.pauseFlag)
        attempt.playSound(Sound::GreenBouncySound);
    play();
    // The sequence runs once in the same 500 ms, so this puts the resting frame back as it ends.
    attempt.after(kBounceShown, *this, [this] { setFrame(1); });
    const float r = radians(rotation());
    // The throw replaces the incoming velocity, and y grows downward. At rotation 0 the hitter
    // leaves at (-500, 0), at 90 at (0, -200), straight up, and at 30 at about (-433, -100).
    contact.otherBody.setLinearVelocity({-kThrowBack * std::cos(r), -kThrowUp * std::sin(r)});
    if (auto* saw = dynamic_cast<Saw*>(hitter)) {
        // The first four hits return here; the fifth sets the counter back to 0 and retires the
        // saw. A hitter that is neither Saw nor Wheel is thrown but not counted.
        if (++saw->bbCnt < kBouncesPerSaw) return;
        saw->bbCnt = 0;
        retireSaw(*saw);
    } else if (auto* wheel = dynamic_cast<Wheel*>(hitter)) {
        if (++wheel->wbCnt < kBouncesPerWheel) return;
        wheel->wbCnt = 0;
        wheel->leave();
    }
}

Booster::Booster(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : Group(context), LevelObject(play, {.name = Name::boost}) {
    setPosition(at.position);
    idle_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/boostAnim.png", {54, 54}, 4, {108, 108}),
        std::vector{engine::SpriteSequence{.name = "boostAnim", .start = 1, .count = 4, .time = 800ms}});
    idle_->play();
    for (int side = 0; side < 2; ++side) {
        flames_[side] = &add<engine::Image>("sprites/boost.png", engine::Vec2{24, 54});
        flames_[side]->setX(side == 0 ? -kFlameOffset : kFlameOffset);
        flames_[side]->setVisible(false);
    }
    spark_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/boostSpark.png", {82, 138}, 7, {246, 414}),
        std::vector{engine::SpriteSequence{
            .name = "boostSpark", .start = 1, .count = 7, .time = kBoostShown, .loopCount = 1}});
    spark_->setVisible(false);
    // As a sensor the body reports hitters without stopping them, so they fly on through with the
    // new velocity.
    attempt.physics().addBody(
        *this, {.shape = engine::shape::Box{{54, 54}}, .sensor = true, .type = engine::BodyType::Static});
}

std::optional<Debris> Booster::debris() const {
    return Debris{"image/pieces/boostAnim.png", {23, 27}};
}

void Booster::collision(const engine::Contact& contact) {
    LevelObject* hitter = hitterOf(contact);
    if (!hitter) return;
    attempt.playSound(Sound::boosterSound);
    idle_->setVisible(false);
    spark_->setVisible(true);
    for (int side = 0; side < 2; ++side) {
        flames_[side]->setVisible(true);
        flames_[side]->setX(side == 0 ? -kFlameBurning : kFlameBurning);
    }
    // position() is in the parent's coordinates, so the effect goes into the parent and is left
    // out while there is none.
    if (parent()) spikPowerAnim(*parent(), position(), true);
    spark_->play();
    // The first boost's timer ends the show, even when a later boost started it again.
    attempt.after(kBoostShown, *this, [this] {
        spark_->setVisible(false);
        for (auto* flame : flames_) flame->setVisible(false);
        idle_->setVisible(true);
    });
    // The boost is the same whatever the booster's own rotation, unlike the bouncer's throw.
    contact.otherBody.setLinearVelocity(kBoost);
    // Only saws are counted here: a wheel is boosted without limit.
    if (auto* saw = dynamic_cast<Saw*>(hitter)) {
        if (++saw->boosterCnt < kBoostsPerSaw) return;
        saw->boosterCnt = 0;
        retireSaw(*saw);
    }
}

Wheel::Wheel(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : Image(context, "image/rolling-wheel.png", engine::Vec2{32, 32}),
      LevelObject(play, {.name = Name::weapon, .type = Type::wheel}) {
    setPosition(at.position);
    every(kWheelCheck, [this] { check(); });
}

std::optional<Debris> Wheel::debris() const {
    return Debris{"image/rolling-wheel.png", {23, 16}};
}

void Wheel::roll() {
    // A second call changes nothing, so the wheel never gets two bodies.
    if (engine::PhysicsWorld::bodyOf(*this)) return;
    attempt.physics().addBody(*this,
                              {.shape = engine::shape::Circle{kWheelRadius}, .sleepingAllowed = false});
}

void Wheel::check() {
    if (y() >= kWorldBottom) leave();
}

void Wheel::leave() {
    if (removed()) return;
    isRemoved = true;
    removeSelf();
    attempt.events().send(ShowWeapon{});
}

// However it goes, the launcher shows its saw again.
bool Wheel::breakApart() {
    if (!LevelObject::breakApart()) return false;
    attempt.events().send(ShowWeapon{});
    return true;
}

void Wheel::sweptAway() {
    // The base call returns nothing to test, so isRemoved is read before it.
    if (isRemoved) return;
    LevelObject::sweptAway();
    attempt.events().send(ShowWeapon{});
}

void Wheel::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && (other->tags.name == Name::weapon || other->tags.name == Name::blast) &&
        other->tags.type != Type::wheel)
        attempt.playSound(Sound::spikeBallSound);
}

void Wheel::caughtInBlast(Blast& blast) {
    // Before roll there is no body, and the blast then leaves the wheel where it is.
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->applyForce(blast.pushOn(position()));
}

}  // namespace gw

/*
 * Fires volleys from a repeating timer and turns contacts into broken weapons or wounds. volley()
 * draws an angle, turns the gun and chains the charge and the three shots, which reuse the same
 * three bolt objects each time. Contacts come in by two ways: those of the bolts go to
 * LaserTank::collision() and break the weapon, those of the gun go through Gun to gunHit() and
 * cost life. isRemoved is set as soon as the tank's end is decided, so hits, blasts and sweeps
 * that follow are ignored.
 */
#include "zombies/laser_tank.h"

#include "core/game.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "launcher/hit_effects.h"
#include "launcher/saw.h"
#include "world/attempt.h"
#include "world/blast.h"
#include "world/level_records.h"
#include "zombies/zombie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kVolley = 2300ms;
constexpr engine::Millis kAim = 700ms;
constexpr engine::Millis kAfterCharge = 100ms;
constexpr engine::Millis kBetweenBolts = 200ms;
constexpr engine::Millis kPiecesFly = 10ms;
constexpr engine::Millis kPiecesLast = 3000ms;
constexpr engine::Millis kDies = 10ms;
constexpr float kBoltSpeed = 1000;
// The picture turns by the drawn angle plus 60, and fireBolt() flies along the rotation minus 90.
// A draw of 30 gives rotation 90 and a flight straight to the right.
constexpr int kAimOffset = 60;  // a bolt leaves 30 degrees anticlockwise of the angle drawn
constexpr engine::Vec2 kMuzzle{20.5f, -24.5f};
constexpr engine::Vec2 kGunSize{59, 59};
constexpr int kWound = 50, kKill = 100;
constexpr int kExplodingCatch = 50;
constexpr int kSweepPoints = 100;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Turns clockwise on the screen, since y grows downwards: the muzzle {20.5, -24.5} turned by 90
// degrees becomes {24.5, 20.5}.
engine::Vec2 turned(engine::Vec2 v, float degrees) {
    const float r = radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The broken pictures of a weapon, by its kind.
std::optional<HalfPicture> brokenLook(const LevelObject& weapon) {
    // A knife is told by its tag, before the saw kinds are asked. An empty result means the weapon
    // has no broken look, and breakWeapon() then leaves it in play.
    if (weapon.tags.type == Type::knife) return HalfPicture{"image/sawBreaking/ninja-saw.png", {33, 17}};
    const auto kind = weapon.sawType();
    if (!kind) return {};
    switch (*kind) {
        case SawKind::normal:
        case SawKind::skip: return HalfPicture{"image/sawBreaking/normal-saw.png", {30, 16}};
        case SawKind::tapDown: return HalfPicture{"image/sawBreaking/tap-saw.png", {31, 17}};
        case SawKind::hammer: return HalfPicture{"image/sawBreaking/hummer.png", {33, 19}};
        case SawKind::fire: return HalfPicture{"image/sawBreaking/fire-saw.png", {32, 18}};
        case SawKind::bigSaw: return HalfPicture{"image/sawBreaking/Big-saw.png", {36, 20}};
        case SawKind::spike: return HalfPicture{"image/sawBreaking/fish-saw.png", {36, 23}};
    }
    return {};
}
}  // namespace

// The gun: what hitters strike, and what blasts reach.
class LaserTank::Gun : public engine::Sprite, public LevelObject, public engine::ContactListener {
public:
    Gun(engine::DisplayContext& context, Attempt& play, LaserTank& tank)
        : Sprite(
              context, engine::ImageSheet::grid("sprites/laserAnim.png", kGunSize, 6, {177, 118}),
              std::vector{engine::SpriteSequence{.name = "c", .count = 6, .time = 1000ms, .loopCount = 1}}),
          LevelObject(play, {.name = Name::laserAnim}),
          tank_(tank) {}
    engine::DisplayObject& display() override { return *this; }
    void collision(const engine::Contact& contact) override {
        const LevelObject* other = levelObjectOf(contact.other);
        // Only the start of a contact counts; its end would otherwise be a second hit by the same
        // weapon.
        if (contact.began() && other && other->tags.name == Name::weapon) tank_.gunHit(*other);
    }
    void caughtInBlast(Blast& blast) override { tank_.caughtByGun(blast); }
    void sweptAway() override { tank_.sweptAway(); }

private:
    LaserTank& tank_;
};

LaserTank::LaserTank(engine::DisplayContext& context, Attempt& play, const LaserTankRecord& record)
    : Group(context), LevelObject(play, {.type1 = Type1::laserTank}) {
    const int a = static_cast<int>(std::lround(std::min(record.angle1, record.angle2)));
    const int b = static_cast<int>(std::lround(std::max(record.angle1, record.angle2)));
    // The two angles cut the circle into two sectors and the direction picks one. With 40 and 130,
    // facing right gives 40 to 130, and the other way gives 130 to 400, the rest of the circle.
    // Adding 360 keeps low_ below high_, as the random draw needs.
    low_ = record.direction == Facing::right ? a : b;
    high_ = record.direction == Facing::right ? b : a + 360;
    setPosition(record.position);
    // The bolts and their bodies are made once and wait hidden, without weight and kept awake,
    // until fireBolt() sends them off. Their contacts are directed to the tank, because a plain
    // image does not listen itself.
    for (auto& bolt : bolts_) {
        bolt = &add<engine::Image>("image/laser.png", engine::Vec2{22, 38});
        bolt->setVisible(false);
        attempt.physics()
            .addBody(*bolt, {.shape = engine::shape::DrawnRect{},
                             .sensor = true,
                             .fixedRotation = true,
                             .sleepingAllowed = false,
                             .gravityScale = 0})
            .setListener(*this);
    }
    gun_ = &add<Gun>(attempt, *this);
    // A static sensor: weapons are noticed but not stopped by it.
    attempt.physics().addBody(
        *gun_, {.shape = engine::shape::Box{kGunSize}, .sensor = true, .type = engine::BodyType::Static});
    wings_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/wingsAnim.png", {72, 24}, 2, {72, 48}),
        std::vector{engine::SpriteSequence{.name = "wingSwinging", .count = 2, .time = 100ms, .loopCount = 0},
                    engine::SpriteSequence{.name = "wingIdle", .count = 1, .time = 100ms, .loopCount = 1}});
    wings_->setSequence("wingIdle");
    bloodFrog_ = &add<engine::Image>("image/Laser-Frog.png", kGunSize);
    bloodFrog_->setVisible(false);
    flash_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/laserBlast.png", {60, 60}, 3, {120, 120}),
        std::vector{engine::SpriteSequence{
            .name = "sawBreakingSequence", .frames = {1, 2, 3, 3, 2, 1}, .time = 500ms, .loopCount = 1}});
    flash_->setVisible(false);
    timerID_ = everyWhile(attempt, kVolley, *this, [this] { volley(); });
}

// Aim 700 ms, charge 1000, wait 100, then bolts at 0, 200 and 400: the last leaves 2200 ms after
// the start, just inside the 2300 ms between volleys. Lengthening a step without kVolley would let
// two volleys overlap. All three bolts take the angle drawn here.
void LaserTank::volley() {
    if (isRemoved) return;
    const float r = static_cast<float>(attempt.random().uniformInt(low_, high_) + kAimOffset);
    gun_->transition({.rotation = r, .time = kAim}).then([this, r] {
        wings_->pause();
        gun_->setSequence("c");
        gun_->play();
        // The 1000 ms is the length of the gun's sequence "c"; the two must change together.
        attempt.after(1000ms + kAfterCharge, *this, [this, r] {
            gun_->setFrame(1);
            for (int i = 0; i < 3; ++i)
                attempt.after(kBetweenBolts * i, *this, [this, i, r] { fireBolt(i, r); });
        });
    });
    wings_->setSequence("wingSwinging");
    wings_->play();
    // The wings and the wound picture turn along even while hidden or still, so that they match
    // the gun whenever they are seen. The casts give the list one common pointer type.
    for (engine::DisplayObject* part :
         {static_cast<engine::DisplayObject*>(wings_), static_cast<engine::DisplayObject*>(bloodFrog_)})
        part->transition({.rotation = r, .time = kAim});
}

// Brings the bolt back to the muzzle from wherever its last flight left it, so a volley cuts short
// what remains of the one before.
void LaserTank::fireBolt(int index, float rotation) {
    engine::Image& bolt = *bolts_[static_cast<std::size_t>(index)];
    bolt.setPosition(turned(kMuzzle, rotation));
    bolt.setVisible(true);
    bolt.setRotation(rotation);
    if (auto* body = engine::PhysicsWorld::bodyOf(bolt)) {
        body->setGravityScale(1);  // it waited weightless at the gun
        // At rotation 0 a bolt points up, hence the 90 degrees taken off: rotation 90 gives a
        // velocity of (1000, 0).
        const float r = radians(rotation - 90);
        body->setLinearVelocity({kBoltSpeed * std::cos(r), kBoltSpeed * std::sin(r)});
    }
    // Only the sound is held back by these flags; the bolt flies all the same.
    if (!attempt.gameOverFlag && !attempt.levelCompleteFlag && !attempt.pauseFlag)
        attempt.playSound(Sound::firingObjSound);
}

void LaserTank::collision(const engine::Contact& contact) {
    LevelObject* other = levelObjectOf(contact.other);
    if (!contact.began() || !other || other->tags.name != Name::weapon || other->tags.type1 == Type1::birdSaw)
        return;
    breakWeapon(*other);
}

// The flash shows at once, while the pieces and the removal wait 10 ms and so run after the
// contact callback has returned.
void LaserTank::breakWeapon(LevelObject& weapon) {
    engine::DisplayObject& shown = weapon.display();
    engine::Group* group = shown.parent();
    attempt.playSound(Sound::sawBreakSound);
    // The weapon lives in another group, so its position goes through content coordinates into the
    // tank's own.
    flash_->setPosition(contentToLocal(group ? group->localToContent(shown.position()) : shown.position()));
    flash_->setVisible(true);
    flash_->toFront();
    flash_->setSequence("sawBreakingSequence");
    flash_->play();
    flash_->onSprite = [this](const engine::SpriteEvent& e) {
        if (e.phase == engine::SpritePhase::Ended)
            attempt.after(100ms, *this, [this] { flash_->setVisible(false); });
    };
    const auto look = brokenLook(weapon);
    if (!look || !group) return;  // a rolling wheel rolls on
    // Copied now, because the weapon may move or be gone by the time the pieces are thrown.
    const engine::Vec2 at = shown.position();
    engine::Ref<engine::DisplayObject> gone(shown);
    // The weapon goes even when the tank has gone meanwhile.
    attempt.after(kPiecesFly,
                  [&attempt = attempt, group = engine::Ref<engine::Group>(*group), at, look = *look, gone] {
                      if (group) throwDeadHalves(attempt, *group, at, look, look, 1, kPiecesLast);
                      // Something else may have removed the weapon within the 10 ms. The pieces
                      // still fly, but it must not be retired twice.
                      if (!gone) return;
                      LevelObject* w = levelObjectOf(*gone);
                      if (!w || w->isRemoved) return;
                      // Saws leave through retireSaw(); anything else, such as a knife, is marked
                      // and removed here.
                      if (dynamic_cast<Saw*>(w)) {
                          retireSaw(*w);
                      } else {
                          w->isRemoved = true;
                          gone->removeSelf();
                      }
                  });
}

// A plain first hit takes 50 of 100 and shows the wound; the second finds stage_ at 1 and takes
// 100, leaving -50. A tap-down, fire, big or spike weapon jumps to stage 1, so a fresh tank drops
// straight to 0. The test is for zero or less, since both values occur.
void LaserTank::gunHit(const LevelObject& hitter) {
    if (isRemoved) return;
    const Type t = hitter.tags.type;
    if (t == Type::tapDown || t == Type::fireSaw || t == Type::bigSaw || t == Type::spike) stage_ = 1;
    if (stage_ == 0) {
        bloodFrog_->setVisible(true);
        life_ -= kWound;
    } else {
        if (parent())
            throwDeadHalves(attempt, *parent(), position(), {"image/Laser-Shot-Frog-up.png", {52, 25}},
                            {"image/Laser-Shot-Frog-down.png", {48, 28}}, 1, kPiecesLast);
        life_ -= kKill;
    }
    if (parent()) doSplat(*parent(), position(), attempt.decoration());
    if (life_ <= 0) {
        // Marked now, although die() runs 10 ms later, so that contacts in between change nothing.
        isRemoved = true;
        attempt.after(kDies, *this, [this] {
            attempt.playSound(Sound::zombieKillSound);
            die();
        });
    }
    ++stage_;
}

// One blast is enough, whatever life is left. Only those from an exploding zombie or spike pay the
// 50 points.
void LaserTank::caughtByGun(Blast& blast) {
    // The fire saw's blast leaves a tank alone.
    if (isRemoved || blast.source() == BlastSource::fireSaw) return;
    isRemoved = true;
    if (blast.source() == BlastSource::explodingZombie || blast.source() == BlastSource::explodingSpike)
        attempt.addScore(kExplodingCatch);
    die();
}

// Expects the caller to have set isRemoved; it does not check or set it.
void LaserTank::die() {
    timerID_.cancel();
    attempt.killed();
    removeSelf();
}

// Can arrive through the gun as well as directly, and the guard lets it pay only once. The kill is
// counted here towards the zombie goal and does not go through die().
void LaserTank::sweptAway() {
    if (isRemoved) return;
    isRemoved = true;
    attempt.addScore(kSweepPoints);
    timerID_.cancel();
    removeSelf();
    attempt.countGoal(&GoalData::killZombieCount, kZombieKillsGoal, Goal::zombieKills);
}

// The world group takes ownership; the reference is good as long as the tank stays there.
LaserTank& makeLaserTank(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                         const LaserTankRecord& record) {
    return world.insert(std::make_unique<LaserTank>(context, attempt, record));
}

}  // namespace gw

/*
 * Makes saws and applies their rules from contact to leaving play. loadSaw adds the picture, its
 * body and a repeating rest check. A new contact pays its points first, then goes by kind: a spike
 * saw stops in flesh, a big saw breaks things at once, and the rest wait 1 ms before bounces,
 * blast and thaw are handled. A saw leaves through retire or restCheck, and both set retired_
 * first so that it is counted off once.
 */
#include "launcher/saw.h"

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace gw {

using namespace std::chrono_literals;

namespace {

struct SawLook {
    SawKind kind;
    std::string_view picture;
    engine::Vec2 size;
    bool big;  // the big body: wide, light, and passing through everything
};

constexpr std::array kLooks{
    SawLook{SawKind::hammer, "weapon/hammer/saw.png", {36, 35}, false},
    SawLook{SawKind::fire, "weapon/fire/saw.png", {33, 33}, false},
    SawLook{SawKind::tapDown, "weapon/tapDown/saw.png", {33, 33}, false},
    SawLook{SawKind::bigSaw, "weapon/bigSaw/saw.png", {45, 45}, true},
    SawLook{SawKind::spike, "weapon/spike/saw.png", {33, 33}, false},
};
constexpr SawLook kNormalLook{SawKind::normal, "weapon/normal/saw.png", {33, 33}, false};

// The result refers to a constant table, so it stays valid after the setup it was looked up from
// has been moved away.
const SawLook& lookOf(SawKind kind) {
    const auto* row =
        std::find_if(kLooks.begin(), kLooks.end(), [kind](const SawLook& l) { return l.kind == kind; });
    return row == kLooks.end() ? kNormalLook : *row;
}

// The points a saw pays the first time it touches one of these; each object pays once.
struct FirstContact {
    Name name;
    Type type;  // matched instead of the name when the name is none
    int points;
};
constexpr std::array kFirstContacts{
    FirstContact{Name::bouncyWall, Type::none, 15},    FirstContact{Name::breakableWall, Type::none, 50},
    FirstContact{Name::snake, Type::none, 15},         FirstContact{Name::fourT, Type::none, 50},
    FirstContact{Name::bounceBackObj, Type::none, 35}, FirstContact{Name::none, Type::wheel, 20},
    FirstContact{Name::boost, Type::none, 35},
};

// A fire saw flies on through these without bursting.
constexpr std::array kNoBlastOn{Name::boost,      Name::entryPoint, Name::exitPoint1, Name::exitPoint2,
                                Name::exitPoint3, Name::fourT,      Name::ball};

// The big body reaches well past its picture: radius 33 against half of 45, which is 22.5. The
// normal one fits its 33-point picture.
constexpr float kNormalRadius = 16, kBigRadius = 33;
constexpr float kGravityScale = 0.7f;
constexpr float kSpin = -1440;  // four turns a second, counterclockwise
constexpr float kRestSpeed = 20;
constexpr engine::Millis kRestCheck = 500ms;
constexpr engine::Millis kRearm = 500ms;
constexpr engine::Millis kSawActs = 1ms;  // the zombie's own rule always decides first
constexpr engine::Millis kSpikeStops = 10ms;
// Counted from the burst: the animation ends at 500 ms, the saw retires at 1000 ms, and the
// launcher re-arms at 1500 ms.
constexpr engine::Millis kBlastRetires = 1000ms;
constexpr engine::Millis kAnimation = 500ms;
constexpr int kBouncesAllowed = 7;
constexpr int kWeaponStockBonus = 100;
constexpr int kBigSawZombieBonus = 100;
constexpr float kSparkForce = 2;

// What the weapon-stock and big-saw bonuses pay for: a zombie's body. The exploding and fortune
// zombies wear their name on the face, not on the body the saw meets, so the bonus passes them by.
bool zombieBody(const Tags& tags) {
    return tags.name == Name::zombie && tags.type1 != Type1::exploding && tags.type1 != Type1::fortune;
}

engine::BodyDef bodyFor(const SawLook& look) {
    engine::BodyDef def{.shape = engine::shape::Circle{look.big ? kBigRadius : kNormalRadius},
                        .density = look.big ? 0.5f : 2.f,
                        .friction = 0.2f,
                        .bounce = 0.3f,
                        .sensor = look.big,
                        .filter = {.group = -1},  // saws never meet one another
                        .gravityScale = kGravityScale,
                        .angularVelocity = kSpin};
    return def;
}

// An animation of `frames` frames played once at `at`, gone when it ends.
engine::Sprite& playOnce(engine::Group& world, engine::Vec2 at,
                         std::shared_ptr<const engine::ImageSheet> sheet, std::string name, int frames) {
    auto& anim = world.add<engine::Sprite>(
        std::move(sheet), std::vector{engine::SpriteSequence{
                              .name = std::move(name), .count = frames, .time = kAnimation, .loopCount = 1}});
    anim.setPosition(at);
    // The sprite takes itself out of the world, so a caller need not keep the returned reference.
    anim.onSprite = [&anim](const engine::SpriteEvent& e) {
        if (e.phase == engine::SpritePhase::Ended) anim.removeSelf();
    };
    anim.play();
    return anim;
}

}  // namespace

Saw::Saw(engine::DisplayContext& context, Attempt& play, SawSetup setup)
    : Image(context, std::string(lookOf(setup.kind).picture), lookOf(setup.kind).size),
      LevelObject(play, {.name = Name::weapon, .type = sawTypeTag(setup.kind)}),
      kind_(setup.kind),
      added_(setup.added),
      turn_(std::move(setup.turn)) {
    setPosition(setup.at);
    setRotation(setup.rotation);
}

// Call it only while the attempt has a world group. The constructor alone gives neither body nor
// rest check.
Saw& loadSaw(Attempt& attempt, SawSetup setup) {
    const SawLook& look = lookOf(setup.kind);
    auto& saw = attempt.world()->add<Saw>(attempt, std::move(setup));
    attempt.physics().addBody(saw, bodyFor(look));
    // The first check comes one interval after loading, which leaves firing time to push the saw;
    // a saw found still would be taken out of play.
    saw.timerID_ = saw.every(kRestCheck, [&saw] { saw.restCheck(); });
    return saw;
}

// The flag goes up before anything else, so a second call, or one made from within these steps,
// does nothing. Only a saw without an added kind is counted off the level's saws.
void Saw::retire(bool touch) {
    if (retired_) return;
    retired_ = true;
    isRemoved = true;
    if (!added_) attempt.saws.retire();
    if (touch) attempt.events().send(AddTouch{});
    timerID_.cancel();
    removeSelf();
    // This wait belongs to the attempt and carries its own copy of the re-arm step, because the
    // saw has already been removed when it runs out.
    attempt.after(kRearm, [rearm = turn_.rearm] {
        if (rearm) rearm();
    });
}

// The stored function is emptied before it is called, so the watch is ended once however often
// this runs.
void Saw::stopFrameChecks() {
    if (auto stop = std::exchange(stopWatch_, nullptr)) stop();
}

void retireSaw(LevelObject& hitter) {
    if (auto* saw = dynamic_cast<Saw*>(&hitter)) saw->retire();
}

// The second way out of play, which does not pass through retire: there is no 500 ms wait, and the
// launcher's picture is shown whether or not the turn re-arms.
void Saw::restCheck() {
    auto* body = engine::PhysicsWorld::bodyOf(*this);
    // A burst fire saw is left alone here, since its own timed retire is already on the way.
    if (retired_ || isBlast || attempt.ended() || !body) return;
    // Speed is the length of the velocity: (12, 16) gives exactly 20 and stays in play. A static
    // body is a spike saw that has just stuck, whose retire is already scheduled.
    if (body->linearVelocity().length() >= kRestSpeed || body->type() == engine::BodyType::Static) return;
    retired_ = true;
    isRemoved = true;
    timerID_.cancel();
    if (!added_) attempt.saws.retire();
    // A saw at rest re-arms at once, but only when it was the last and nothing has decided the attempt.
    if (!attempt.levelCompleteFlag && attempt.saws.sawRemove() <= 0 && !attempt.killAngel && turn_.rearm)
        turn_.rearm();
    if (turn_.showWeapon) turn_.showWeapon();
    attempt.events().send(AddTouch{});
    removeSelf();
}

void Saw::collision(const engine::Contact& contact) {
    if (!contact.began() || retired_) return;
    LevelObject* other = levelObjectOf(contact.other);
    if (!other) return;
    // Points go by the object's own tags, while the zombie bonus below goes by the tags of the
    // body that was met; the two can differ.
    payFirstContact(*other);
    const Tags body = other->bodyTags();
    if (fromWeaponStock() && zombieBody(body)) attempt.addScore(kWeaponStockBonus);

    const bool visibleGhost = body.type1 == Type1::ghost && other->bodyShows();
    // A spike saw that meets anything else falls through to the last branch and has its bounces
    // counted like a normal saw.
    if (kind_ == SawKind::spike &&
        (body.name == Name::zombie || visibleGhost || body.name == Name::laserAnim)) {
        contact.selfBody.setType(engine::BodyType::Static);
        // Another contact within the 10 ms may schedule this again; retire acts only the first
        // time.
        attempt.after(kSpikeStops, *this, [this] { retire(); });
    } else if (kind_ == SawKind::bigSaw) {
        // A big saw never reaches afterContact, so bouncy walls do not wear it out.
        bigSawHit(*other, contact.other);
    } else {
        // The object may be gone when the wait ends, so it is held by a Ref that afterContact
        // tests.
        attempt.after(kSawActs, *this, [this, o = engine::Ref(other->display())] { afterContact(o); });
    }
}

void Saw::payFirstContact(LevelObject& other) {
    // The flag sits on the object, not on the saw: a bouncy wall pays 15 once, and later saws get
    // nothing for it.
    if (other.score) return;
    const auto* row = std::find_if(kFirstContacts.begin(), kFirstContacts.end(), [&](const FirstContact& r) {
        return r.name != Name::none ? r.name == other.tags.name : r.type == other.tags.type;
    });
    if (row == kFirstContacts.end()) return;
    other.score = true;
    attempt.addScore(row->points);
}

// An object named zombie that earns no bonus is left whole, as is a laserAnim; whatever remains is
// asked to break.
void Saw::bigSawHit(LevelObject& other, const engine::DisplayObject& piece) {
    if (zombieBody(other.bodyTags()))
        attempt.addScore(kBigSawZombieBonus);
    else if (other.tags.name == Name::zombie)
        return;
    else if (other.tags.name != Name::laserAnim)
        other.breakApartAt(piece);  // what breaks, into what, is the object's own
}

void Saw::afterContact(engine::Ref<engine::DisplayObject> shown) {
    if (!shown) return;
    LevelObject* other = levelObjectOf(*shown);
    if (!other) return;
    countBounce(*other);
    // countBounce may just have retired the saw, so the later rules ask again before acting.
    if (!retired_) blast(*other);
    if (!retired_) thawIfFrozen(*other);
}

void Saw::countBounce(const LevelObject& other) {
    if (other.tags.name != Name::bouncyWall) return;
    ++bounceCnt;
    attempt.playSound(Sound::bouncingObjSound);
    // Contacts one to six let the saw fly on. The seventh retires it and gives the launcher its
    // touches back without waiting for the re-arm.
    if (bounceCnt < kBouncesAllowed) return;
    bounceCnt = 0;
    retire(true);
}

void Saw::blast(const LevelObject& other) {
    if (kind_ != SawKind::fire || isBlast || !attempt.world()) return;
    if (std::find(kNoBlastOn.begin(), kNoBlastOn.end(), other.tags.name) != kNoBlastOn.end()) return;
    engine::Group& world = *attempt.world();
    attempt.playSound(Sound::explodingZombieSound);
    // The sheet holds 3 by 3 cells of 160 by 150, of which the first eight are played.
    playOnce(world, position(),
             engine::ImageSheet::grid("sprites/zombieBlast.png", {160, 150}, 8, {480, 450}), "blastAnim", 8);
    // Set before the blast goes off: it bars a second burst and keeps restCheck away from the
    // stopped saw.
    isBlast = true;
    setOffBlast(attempt, world, BlastSource::fireSaw, position());
    setVisible(false);
    // Hidden but still in the world, the saw must touch nothing until it retires.
    if (auto* body = engine::PhysicsWorld::bodyOf(*this)) body->setActive(false);
    attempt.after(kBlastRetires, *this, [this] { retire(); });
}

// Only a frozen zombie or brokenShield thaws; the hammer passes through other frozen things and
// leaves them frozen.
void Saw::thawIfFrozen(LevelObject& other) {
    if (kind_ != SawKind::hammer || other.tags.type != Type::freezed) return;
    if (other.tags.name == Name::zombie || other.tags.name == Name::brokenShield) other.thaw();
}

void Saw::preCollision(engine::PreContact& contact) {
    if (kind_ != SawKind::hammer) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (!other || (other->tags.type != Type::freezed && other->tags.type1 != Type1::cool)) return;
    // Disabling covers the present contact, and the sensor flag covers later ones. That flag is on
    // the other body, so it also holds for whatever else meets it.
    contact.disable();
    contact.otherBody.setSensor(true);  // the hammer passes through it for good
}

void Saw::postCollision(const engine::PostContact& contact) {
    const LevelObject* other = levelObjectOf(contact.other);
    if (!other || (!other->metalAt(contact.other) && other->tags.type != Type::birdSaw)) return;
    // A force of exactly 2 gives no spark. There is no once-only flag, so each harder knock sparks
    // again.
    if (contact.force <= kSparkForce) return;
    attempt.playSound(Sound::sawCollisionSound);
    sparkAt(contact.worldPoint);
}

void Saw::sparkAt(engine::Vec2 point) {
    engine::Group* world = attempt.world();
    if (!world) return;
    auto& spark = playOnce(*world, point,
                           engine::ImageSheet::grid("sprites/spark_animation.png", {53, 61}, 5, {106, 183}),
                           "sparkAnim", 5);
    spark.toFront();
    // The side is asked first. A saw at x 100 touching at x 84 mirrors the spark; only a saw not
    // to the right of the point, and above it, turns it a quarter.
    if (x() > point.x)
        spark.setScale(-1, 1);
    else if (y() < point.y)
        spark.setRotation(-90);
}

}  // namespace gw

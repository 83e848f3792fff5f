/*
 * Flies a bird, its saw and two stick pictures across the level as four parallel transitions,
 * until a hitter ends the flight. Both bodies report to the Crow: collision takes the first hit on
 * either one and, 10 ms later, knockedDown cancels the transitions, sends bird and sticks off and
 * leaves the saw to gravity. hit_ closes the way for later hits and for watchPause, which
 * otherwise holds the flight while the attempt is paused. postCollision deals with the saw alone,
 * for sounds and sparks.
 */
#include "objects/crow.h"

#include "engine/display/group.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kStartX = 550, kEndX = -550;
constexpr engine::Millis kFlight = 15000ms;
constexpr float kSawTurns = 14400;
constexpr engine::Millis kCaw = 3000ms;
constexpr int kCaws = 4;
constexpr engine::Millis kWatch = 100ms;
constexpr engine::Millis kHitTakes = 10ms;
constexpr engine::Millis kFall = 500ms;
constexpr int kPoints = 100;
constexpr float kSparkForce = 2;

// The carried saw: a hitter of the crow's own, which no saw counter or laser bolt touches.
class CrowSaw : public engine::Image, public LevelObject {
public:
    CrowSaw(engine::DisplayContext& context, Attempt& play)
        : Image(context, "weapon/normal/saw.png", engine::Vec2{33, 33}),
          LevelObject(play, {.name = Name::weapon, .type = Type::birdSaw, .type1 = Type1::birdSaw}) {}
    engine::DisplayObject& display() override { return *this; }
};
}  // namespace

Crow::Crow(engine::DisplayContext& context, Attempt& play, const Placement& record)
    : ObjectGroup(context, play, {.name = Name::flyingObj}, BigSaw::leaves) {
    // Only the height comes from the record; the flight starts at x 550 whatever x it holds. With
    // y 100 the sticks hang at 127.5 and the saw at 137.5.
    const float y = record.position.y;
    bird_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/crowFlying.png", {60, 55}, 8, {120, 220}),
        std::vector{engine::SpriteSequence{.name = "birdAnim", .start = 1, .count = 8, .time = 700ms}});
    bird_->setPosition({kStartX, y});
    bird_->play();
    attempt.physics()
        .addBody(*bird_, {.friction = 0.2f, .bounce = 0, .sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    sticks_[0] = &add<engine::Image>("sprites/stick_down.png", engine::Vec2{4, 25});
    sticks_[0]->setPosition({kStartX, y + 27.5f});
    // Added between the two sticks, so the saw is drawn over the first and under the second.
    weapon_ = &add<CrowSaw>(attempt);
    weapon_->setPosition({kStartX, y + 37.5f});
    // Gravity scale 0 keeps the saw at its height while it is carried; knockedDown sets it to 1.
    attempt.physics()
        .addBody(*weapon_,
                 {.shape = engine::shape::Circle{15}, .friction = 0.2f, .bounce = 0, .gravityScale = 0})
        .setListener(*this);
    sticks_[1] = &add<engine::Image>("sprites/stick_up.png", engine::Vec2{6, 26});
    sticks_[1]->setPosition({kStartX, y + 27.5f});

    flight_[0] = bird_->transition({.x = kEndX, .time = kFlight});
    flight_[1] = weapon_->transition({.x = kEndX, .rotation = kSawTurns, .time = kFlight});
    flight_[2] = sticks_[0]->transition({.x = kEndX, .time = kFlight});
    flight_[3] = sticks_[1]->transition({.x = kEndX, .time = kFlight});
    timerID1 = every(
        kCaw,
        [this] {
            if (!attempt.pauseFlag && !attempt.gameOverFlag && !attempt.levelCompleteFlag)
                attempt.playSound(Sound::birdSound);
        },
        kCaws);
    every(kWatch, [this] { watchPause(); });
}

void Crow::watchPause() {
    // Acts only when the flag has changed since the last look, so the legs are not paused or
    // resumed again every 100 ms.
    if (hit_ || stopped_ == attempt.pauseFlag) return;
    stopped_ = attempt.pauseFlag;
    for (auto& leg : flight_) stopped_ ? leg.pause() : leg.resume();
}

void Crow::collision(const engine::Contact& contact) {
    if (!contact.began() || hit_) return;
    const LevelObject* other = levelObjectOf(contact.other);
    // The birdSaw test keeps the crow's own saw, which hangs close below the bird, from knocking
    // it down; another crow's saw does not count either.
    if (!other || other->tags.name != Name::weapon || other->tags.type == Type::birdSaw) return;
    // Set now and not in knockedDown, so that further contacts within the 10 ms start no second
    // fall.
    hit_ = true;
    attempt.after(kHitTakes, *this, [this] { knockedDown(); });
}

void Crow::knockedDown() {
    if (auto* body = engine::PhysicsWorld::bodyOf(*weapon_)) {
        body->setAngularVelocity(720);
        body->setGravityScale(1);
    }
    // The old transitions must end first, or they would go on pulling x toward -550 against the
    // new ones and the falling saw.
    for (auto& leg : flight_) leg.cancel();
    timerID1.cancel();
    bird_
        ->transition({.y = bird_->y() - 50,
                      .rotation = bird_->rotation() + 360,
                      .xScale = 0.1f,
                      .yScale = 0.1f,
                      .alpha = 0,
                      .time = kFall})
        .then([this] {
            attempt.addScore(kPoints);
            bird_->removeSelf();
        });
    sticks_[0]->transition(
        {.x = kStartX, .y = sticks_[0]->y() - 30, .rotation = sticks_[0]->rotation() + 360, .time = kFall});
    sticks_[1]
        ->transition({.x = kStartX, .rotation = sticks_[1]->rotation() - 500, .time = kFall})
        .then([stick = engine::Ref<engine::Image>(*sticks_[1])] {
            if (stick) stick->removeSelf();
        });
}

void Crow::postCollision(const engine::PostContact& contact) {
    if (&contact.self != weapon_) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (!other) return;
    if (other->tags.name == Name::bouncyWall) attempt.playSound(Sound::bouncingObjSound);
    // Sparks need metal at the touched part and a force above 2; the bounce sound above needs
    // neither.
    if (!other->metalAt(contact.other) || contact.force <= kSparkForce) return;
    // In front of everything around the crow; the crow's group stands at its parent's origin.
    engine::Group& front = parent() ? *parent() : static_cast<engine::Group&>(*this);
    auto& spark = front.add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/spark_animation.png", {53, 61}, 5, {106, 183}),
        std::vector{engine::SpriteSequence{
            .name = "sparkAnim", .start = 1, .count = 5, .time = 500ms, .loopCount = 1}});
    spark.setPosition(contact.worldPoint);
    spark.toFront();
    spark.play();
    attempt.after(500ms, spark, [&spark] { spark.removeSelf(); });
}

}  // namespace gw

/*
 * Runs three obstacles made of static bodies: a lift door turned by its switch, a sliding door
 * that opens and closes by timer, and a wrench that turns without end. The lift door acts on
 * contacts, and its opened_ flag decides both the next swing and the pictures that blink shows.
 * The sliding door keeps picture and blocking apart: its two images only stretch and shrink, while
 * rows of nearly invisible slabs are switched on and off in step with them.
 */
#include "objects/doors.h"

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kSwing = 500ms;
constexpr engine::Millis kBlink = 100ms;

constexpr engine::Millis kCycleStarts = 100ms;
constexpr engine::Millis kCycle = 1500ms;
constexpr engine::Millis kSlide = 500ms;
constexpr engine::Millis kPicturesLag = 200ms;
constexpr float kHalfWidth = 17;

constexpr engine::Millis kWrenchTurn = 5000ms;
constexpr float kWrenchTurns = 1080;

void setActive(engine::DisplayObject& object, bool active) {
    if (auto* body = engine::PhysicsWorld::bodyOf(object)) body->setActive(active);
}
}  // namespace

LiftDoor::LiftDoor(engine::DisplayContext& context, Attempt& play, const LiftDoorRecord& record)
    : ObjectGroup(context, play, {.name = Name::door}, BigSaw::breaksWhole,
                  Debris{"image/rope-part.png", {15, 11}}),
      direction_(record.door.swing),
      opened_(record.door.rotation != 0) {
    door_ = &add<engine::Image>("image/lift_off.png", engine::Vec2{43, 115});
    door_->setPosition(record.door.position);
    door_->setRotation(record.door.rotation);
    // It blocks only from 57 points above its middle to 6 below.
    attempt.physics().addBody(
        *door_, {.shape =
                     engine::shape::Polygon{
                         {{-6, -52}, {-1, -57}, {6, -52}, {11, -29}, {9, 2}, {0, 6}, {-9, -1}, {-10, -29}}},
                 .type = engine::BodyType::Static});
    constexpr std::array<std::string_view, 4> kPictures{"image/switch_off1.png", "image/switch_off2.png",
                                                        "image/switch_on1.png", "image/switch_on2.png"};
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        switch_[i] = &add<engine::Image>(std::string(kPictures[i]),
                                         i < 2 ? engine::Vec2{26, 35} : engine::Vec2{37, 30});
        switch_[i]->setPosition(record.button.position);
    }
    // The listener is set on this one body, so hits on the door itself do not swing it.
    attempt.physics()
        .addBody(*switch_[0],
                 {.shape = engine::shape::Circle{10}, .sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    blink();
    switch_[1]->every(kBlink, [this] { blink(); });
}

void LiftDoor::blink() {
    ++blink_;
    // Pictures 0 and 1 belong to the closed door, 2 and 3 to the opened one: opened with blink_ at
    // 5 gives 2 + 1 = 3.
    const std::size_t shown = (opened_ ? 2 : 0) + static_cast<std::size_t>(blink_ % 2);
    // The switch's body, on the first picture, works hidden too.
    for (std::size_t i = 0; i < switch_.size(); ++i) switch_[i]->setVisible(i == shown);
}

void LiftDoor::collision(const engine::Contact& contact) {
    if (!contact.began() || &contact.self != switch_[0]) return;
    attempt.playSound(Sound::openLiftSound);
    const LevelObject* other = levelObjectOf(contact.other);
    const auto* blast = dynamic_cast<const Blast*>(other);
    // With a null other the cast above gives null too, and the first test here ends it.
    if (other && (other->tags.name == Name::weapon || (blast && blast->fromFireSaw()))) swing();
}

void LiftDoor::swing() {
    // A hit in mid-swing drops the running turn. opened_ has already flipped by then, so the door
    // heads back from where it stands.
    turn_.cancel();
    // From closed it turns to 180 or -180, which brings the blocking part from above the middle to
    // below it; from opened it returns to 0.
    const float to = opened_ ? 0.f : direction_ == Swing::right ? 180.f : -180.f;
    opened_ = !opened_;
    turn_ = door_->transition({.rotation = to, .time = kSwing});
}

SlidingDoor::SlidingDoor(engine::DisplayContext& context, Attempt& play, const EndPoints& posts)
    : ObjectGroup(context, play, {.name = Name::slidingDoor, .type = Type::metal}, BigSaw::breaksWhole,
                  Debris{"image/midel_line_pumkin.png", {16, 23}}) {
    const engine::Vec2 along = posts.second - posts.first;
    // For posts at (0, 0) and (0, 100), half is 50, phi 90 and turn 0, as the picture is upright
    // by itself; count is 25 and slab 2.
    const float half = std::floor(along.length() / 2);
    float phi = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    phi = std::ceil(std::fmod(phi + 360, 360.f));
    const float turn = phi - 90;
    const float a = phi * std::numbers::pi_v<float> / 180;
    const engine::Vec2 u{std::cos(a), std::sin(a)};
    const int count = static_cast<int>(half / 2);
    // With half below 2 there are no slabs, and the test keeps the division from a zero count.
    const float slab = count > 0 ? std::floor(half / static_cast<float>(count)) : 0;

    for (int side = 0; side < 2; ++side) {
        Half& h = halves_[static_cast<std::size_t>(side)];
        const engine::Vec2 post = side == 0 ? posts.first : posts.second;
        const float toward = side == 0 ? 1.f : -1.f;
        h.door =
            &add<engine::Image>("image/midel_line_pumkin.png", engine::Vec2{kHalfWidth, std::max(half, 1.f)});
        // Each image is anchored at its post, so scaling y draws it back toward the post and not
        // toward its own middle.
        h.door->setAnchor({0.5f, side == 0 ? 0.f : 1.f});
        h.door->setPosition(post);
        h.door->setRotation(turn);
        for (int k = 1; k <= count; ++k) {
            auto& rect = add<engine::Rectangle>(kHalfWidth, slab);
            const float grey = static_cast<float>(attempt.decoration().uniformInt(0, 255)) / 255;
            rect.setFillColor({grey, grey, grey, 1});
            rect.setAlpha(0.001f);
            // Slabs lie in order from the post: slabs[0] is one slab length away, the last one at
            // or near the middle. retract and extend rely on this.
            rect.setPosition(post + u * (toward * slab * static_cast<float>(k)));
            rect.setRotation(turn);
            attempt.physics().addBody(rect,
                                      {.friction = 0.2f, .bounce = 0.3f, .type = engine::BodyType::Static});
            h.slabs.push_back(&rect);
        }
    }
    for (Half& h : halves_) {
        const engine::Vec2 post = &h == &halves_[0] ? posts.first : posts.second;
        h.post = &add<engine::Image>("image/Red_light_pumkin.png", engine::Vec2{24, 12});
        h.post->setPosition(post);
        h.post->setRotation(turn);
        attempt.physics().addBody(*h.post, {.type = engine::BodyType::Static});
        h.lit = &add<engine::Image>("image/orange_light_pumkin.png", engine::Vec2{24, 12});
        h.lit->setPosition(post);
        h.lit->setRotation(turn);
        h.lit->setVisible(false);
    }
    after(kCycleStarts, [this] { timerID1 = every(kCycle, [this] { open_ ? extend() : retract(); }); });
}

void SlidingDoor::retract() {
    open_ = true;
    if (!attempt.pauseFlag) attempt.playSound(Sound::slideDoorCloseSound);
    const auto count = static_cast<int>(halves_[0].slabs.size());
    for (Half& h : halves_) {
        h.door->transition({.yScale = 0.01f, .time = kSlide}).then([&h] {
            h.lit->setVisible(true);
            h.post->setVisible(false);
        });
        // From the middle outwards, the slab at the post last.
        for (int i = 1; i <= count; ++i) {
            engine::DisplayObject& slab = *h.slabs[static_cast<std::size_t>(count - i)];
            // With 25 slabs one goes every 20 ms, the last at 500, as the image finishes
            // shrinking. With none the loop does not run and nothing is divided by 0.
            after(kSlide * i / count, [&slab] { setActive(slab, false); });
        }
    }
}

void SlidingDoor::extend() {
    open_ = false;
    const auto count = static_cast<int>(halves_[0].slabs.size());
    for (Half& h : halves_) {
        for (int i = 1; i <= count; ++i) {
            // Here the slab at the post comes back first, the reverse of retract's order.
            engine::DisplayObject& slab = *h.slabs[static_cast<std::size_t>(i - 1)];
            after(kSlide * i / count, [&slab] { setActive(slab, true); });
        }
    }
    if (!attempt.pauseFlag) attempt.playSound(Sound::slideDoorOpenSound);
    for (Half& h : halves_) {
        // The images wait 200 ms, so they trail the slabs: the last slab is solid at 500 ms, the
        // image full at 700.
        h.door->transition({.yScale = 1, .time = kSlide, .delay = kPicturesLag}).onStart([&h] {
            h.post->setVisible(true);
            h.lit->setVisible(false);
        });
    }
}

bool SlidingDoor::breakApart() {
    // Stops the repeating cycle before ObjectGroup takes the door apart.
    timerID1.cancel();
    return ObjectGroup::breakApart();
}

Wrench::Wrench(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : ObjectGroup(context, play, {.name = Name::wrich, .type = Type::metal}, BigSaw::breaksWhole,
                  Debris{"image/pieces/wrich.png", {24, 42}}) {
    wrench_ = &add<engine::Image>("image/wrich.png", engine::Vec2{24, 87});
    wrench_->setPosition(at.position);
    attempt.physics().addBody(*wrench_, {.type = engine::BodyType::Static});
    auto& bolt = add<engine::Image>("image/bolt.png", engine::Vec2{17, 17});
    bolt.setPosition(at.position);
    rotateObj();
}

void Wrench::rotateObj() {
    // Three turns in 5 seconds, then again from here. Taking whole turns off first, 1080 to 0,
    // keeps the angle from growing with each round.
    wrench_->setRotation(std::fmod(wrench_->rotation(), 360.f));
    wrench_->transition({.rotation = wrench_->rotation() + kWrenchTurns, .time = kWrenchTurn}).then([this] {
        rotateObj();
    });
}

}  // namespace gw

/*
 * Lays a fuse from a plunger to a bomb and burns it down after the first press. A contact or a
 * blast leads to press(), which starts a repeating timer; each unpaused tick calls transitGlow()
 * to move the spark, and the last one calls explode(). The curve fuse_ serves both the drawn line
 * and the spark, so the two stay together. pressed_ is never cleared, which makes the whole
 * sequence run once.
 */
#include "objects/tnt.h"

#include "engine/base/math.h"
#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <algorithm>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kFuseTick = 33ms;
// With fraction_ starting at 0.001, 99 steps reach 0.991 and the 100th reaches 1.001, so small
// rounding errors cannot change the number of ticks.
constexpr float kFuseStep = 0.01f;
constexpr int kOwnPoints = 150;
constexpr engine::Millis kBlastArms = 100ms;
constexpr engine::Millis kGroupGoes = 500ms;  // after the bomb goes off

// On a few levels the fuse's last point lies off the bomb's corner, so that it meets the bomb.
struct FuseEnd {
    int level;
    engine::Vec2 shift;
};
constexpr std::array kFuseEnds{FuseEnd{25, {10, 0}},  FuseEnd{41, {0, 3}},  FuseEnd{100, {5, -1}},
                               FuseEnd{104, {-5, 3}}, FuseEnd{106, {1, 0}}, FuseEnd{118, {5, 10}}};
}  // namespace

Tnt::Tnt(engine::DisplayContext& context, Attempt& play, const TntRecord& record, int level)
    : ObjectGroup(context, play, {.name = Name::TNTBlast}, BigSaw::leaves) {
    // The record's fuse must hold at least kTntPoints points; the first places the plunger and the
    // last the bomb.
    std::vector<engine::Vec2> points(record.fuse.begin(), record.fuse.begin() + kTntPoints);
    bomb_ = points.back();
    const auto* end = std::find_if(kFuseEnds.begin(), kFuseEnds.end(),
                                   [level](const FuseEnd& f) { return f.level == level; });
    // bomb_ was taken before this shift, so only the fuse's end moves, while the skull and the
    // blast stay at the recorded point.
    if (end != kFuseEnds.end()) points.back() = points.back() + end->shift;
    std::vector<float> xs, ys;
    for (engine::Vec2 p : points) xs.push_back(p.x), ys.push_back(p.y);
    fuse_ = engine::bezierCurve(xs, ys);

    skull_ = &add<engine::Image>("image/TNTBlast/skull.png", engine::Vec2{36, 48});
    skull_->setAnchor({0, 0});
    skull_->setPosition(bomb_);
    const engine::Vec2 box = points.front() + engine::Vec2{-14, -1};
    plunger_ = &add<engine::Image>("image/TNTBlast/blast_box_1.png", engine::Vec2{28, 32});
    plunger_->setPosition(box);
    // As a sensor the plunger notices a hitter without deflecting it. The pressed picture gets no
    // body, being only swapped in later.
    attempt.physics()
        .addBody(*plunger_, {.sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    pressedBox_ = &add<engine::Image>("image/TNTBlast/blast_box_2.png", engine::Vec2{28, 32});
    pressedBox_->setPosition(box);
    pressedBox_->setVisible(false);
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        sparks_[i] = &add<engine::Image>("image/TNTBlast/" + std::to_string(i + 1) + "_bomb_Explode.png",
                                         engine::Vec2{32, 32});
        sparks_[i]->setVisible(false);
    }
    sparks_[0]->setPosition(fuse_(0));

    auto& line = add<engine::Line>(fuse_(0), fuse_(0.01f));
    // Points run from 0.001 to 0.991 in steps of 0.01; the limit lies between 0.991 and the next
    // value, 1.001, so rounding neither drops the last point nor adds one beyond the curve.
    for (float t = 0.001f; t < 0.9915f; t += kFuseStep) line.append(fuse_(t));
    line.setStrokeWidth(2);
    line.setStrokeColor({0, 0, 0, 1});
}

void Tnt::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && other->tags.name == Name::weapon) press();
}

void Tnt::caughtInBlast(Blast&) {
    press();
}

void Tnt::press() {
    if (pressed_) return;
    // Set before anything else happens, so a second hitter or a blast, its own included, finds the
    // box already pressed and starts no second timer.
    pressed_ = true;
    attempt.playSound(Sound::TNTButtonSound);
    plunger_->setVisible(false);
    pressedBox_->setVisible(true);
    if (auto* body = engine::PhysicsWorld::bodyOf(*plunger_)) body->clearListener();
    for (auto* spark : sparks_) spark->toFront();
    fuseTimer_ = every(kFuseTick, [this] {
        // This count only chooses the spark picture and goes on during a pause; the length of the
        // burn hangs on fraction_, which stands still.
        ++ticks_;
        if (attempt.pauseFlag) return;  // the spark waits, and the pause does not count
        attempt.playSound(Sound::TNTFireSound);
        transitGlow();
    });
}

void Tnt::transitGlow() {
    const engine::Vec2 from = sparks_[0]->position();
    sparks_[1]->setPosition(from);
    sparks_[2]->setPosition(from);
    // The picture changes on every third tick: a remainder of 3 lights spark 0, 6 lights spark 1
    // and 0 lights spark 2. The latter two sit one step behind the first.
    if (const int shown = ticks_ % 9; shown % 3 == 0) {
        const std::size_t lit = shown == 3 ? 0 : shown == 6 ? 1 : 2;
        for (std::size_t i = 0; i < sparks_.size(); ++i) sparks_[i]->setVisible(i == lit);
    }
    fraction_ += kFuseStep;
    if (fraction_ >= 1) {
        for (std::size_t i = 0; i < sparks_.size(); ++i) sparks_[i]->setVisible(i == 0);
        fraction_ = 1;
        fuseTimer_.cancel();
        // explode() only schedules the group's removal, so the sparks still exist for the lines
        // below.
        explode();
    }
    const engine::Vec2 to = fuse_(fraction_);
    sparks_[0]->setPosition(to);
    sparks_[0]->setRotation(engine::angleBetween(from, to));
}

void Tnt::explode() {
    attempt.playSound(Sound::TNTBlastSound);
    auto& blast = add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/blast.png", {282, 241}, 16, {1128, 964}),
        std::vector{engine::SpriteSequence{
            .name = "blastAnim", .start = 1, .count = 16, .time = 1000ms, .loopCount = 1}});
    blast.setPosition(bomb_ + engine::Vec2{18, 14});
    setOffBlast(attempt, *this, BlastSource::tnt, bomb_ + engine::Vec2{8, 14});
    skull_->removeSelf();
    blast.play();
    // The bomb's own points come a little after the blast and well before the group goes at 500
    // ms.
    attempt.after(kBlastArms, *this, [this] { attempt.addScore(kOwnPoints); });
    attempt.after(kGroupGoes, *this, [this] {
        isRemoved = true;
        removeSelf();
    });
}

}  // namespace gw

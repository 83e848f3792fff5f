/*
 * Pays out a brain once and keeps it moving until then. A begun contact with a hitter and a fire
 * saw's blast both end in collect, which lets the first through and ignores the rest; a repeating
 * timer runs wobble until collect cancels it. The pictures are held as references that may become
 * empty, so the methods and their delayed steps test them before use.
 */
#include "objects/brain.h"

#include "core/game.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/stage.h"
#include "launcher/hit_effects.h"
#include "world/attempt.h"
#include "world/blast.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr int kCoins = 100;  // fifty, paid double
constexpr int kPoints = 100;
constexpr int kBrainsGoal = 10;
constexpr engine::Millis kWobble = 3000ms;
constexpr float kTilt = 15;
}  // namespace

Brain::Brain(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : ObjectGroup(context, play, {.name = Name::brain}, BigSaw::leaves) {
    auto& brain = add<engine::Image>("image/brain/1_frame.png", engine::Vec2{31, 24});
    brain.setPosition(at.position);
    // The body sits on the picture, so setListener is what brings its contacts to this group.
    attempt.physics()
        .addBody(brain, {.shape = engine::shape::Circle{9}, .sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    auto& star = add<engine::Image>("image/brain/star.png", engine::Vec2{12, 12});
    star.setPosition(at.position);
    star.setAlpha(0);
    brain_ = brain;
    star_ = star;
    timerID1 = every(kWobble, [this] { wobble(); });
}

void Brain::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && other->tags.name == Name::weapon) collect();
}

void Brain::caughtInBlast(Blast& blast) {
    if (blast.fromFireSaw()) collect();
}

void Brain::collect() {
    if (collected_ || !brain_) return;
    collected_ = true;
    attempt.playSound(Sound::brainCollectSound);
    attempt.countGoal(&GoalData::brainCount, kBrainsGoal, Goal::brains);
    engine::Group& stage = attempt.game.runtime.stage().root();
    // The coins start from the brain's place on screen, so this has to come before removeSelf.
    coinAnimcall(stage, Prize::coins, brain_->localToContent({0, 0}));
    attempt.game.wallet.addCoins(kCoins);  // onto the balance as it stands now
    attempt.addScore(kPoints);
    brain_->removeSelf();
    if (star_) star_->removeSelf();
    timerID1.cancel();
}

void Brain::wobble() {
    if (!brain_ || !star_) return;
    engine::Image& brain = *brain_;
    engine::Image& star = *star_;
    star.setPosition(brain.position() + engine::Vec2{-5, -5});
    // Two swings of 1500 ms fill the 3000 ms until the next call.
    brain.transition({.rotation = kTilt, .time = 1500ms}).then([b = brain_] {
        if (b) b->transition({.rotation = -kTilt, .time = 1500ms});
    });
    star.setAlpha(1);
    star.setRotation(0);
    // The start is a fifth of the last size: 0.2 the first time, then 0.8, since the star has
    // grown to 4.
    star.setScale(star.xScale() * 0.2f);
    star.transition({.xScale = 4, .yScale = 4, .time = 700ms, .delay = 500ms}).then([s = star_] {
        if (s) s->transition({.rotation = 180, .alpha = 0, .time = 1000ms});
    });
}

}  // namespace gw

/*
 * A barrel that blows up when a weapon hits it or another blast reaches it. The constructor makes
 * all the pictures at once and hides the later ones; burst() then swaps them, throws the shards
 * and, a moment later, sets off a blast of its own. The object lives until the blast animation
 * ends and then removes itself.
 */
#include "objects/barrel.h"

#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "world/blast.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kShardSpeed = 200;
constexpr engine::Millis kBlastAfter = 10ms;
constexpr engine::Vec2 kGrenadeOffset{0, -5};
}  // namespace

Barrel::Barrel(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : ObjectGroup(context, play, {.name = Name::barrel}, BigSaw::leaves), at_(at.position) {
    barrel_ = &add<engine::Image>("image/barrel_blast.png", engine::Vec2{30, 36});
    barrel_->setPosition(at_);
    grenade_ = &add<engine::Image>("image/grenade.png", engine::Vec2{28, 28});
    grenade_->setPosition(at_ + kGrenadeOffset);
    grenade_->setVisible(false);
    // Both are solid: a saw bounces off the pair as off one barrel.
    for (engine::Image* solid : {barrel_, grenade_})
        attempt.physics().addBody(*solid, {.type = engine::BodyType::Static}).setListener(*this);
    // Shards get no body yet, so they can't affect the saw before the burst.
    for (auto& shard : shards_) {
        shard = &add<engine::Image>("image/barrel_part.png", engine::Vec2{9, 10});
        shard->setPosition(at_);
        shard->setVisible(false);
    }
    blastSprite_ = &add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/barrelBlast.png", {249, 205}, 9, {996, 615}),
        std::vector{engine::SpriteSequence{
            .name = "blastAnim", .start = 1, .count = 9, .time = 1000ms, .loopCount = 1}});
    blastSprite_->setPosition(at_);
    blastSprite_->setVisible(false);
    blastSprite_->onSprite = [this](const engine::SpriteEvent& e) {
        if (e.phase != engine::SpritePhase::Ended) return;
        // Set before removeSelf(), after which the object may be gone.
        isRemoved = true;
        removeSelf();  // the shards with it
    };
}

void Barrel::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    // A contact may be with something that is no level object, hence the null check.
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && other->tags.name == Name::weapon) burst();
}

void Barrel::caughtInBlast(Blast&) {
    burst();
}

void Barrel::burst() {
    // Several contacts, or a contact and a blast, may arrive together. Only the first counts,
    // which also keeps barrel_ from being used after its removal.
    if (burst_) return;
    burst_ = true;
    attempt.playSound(Sound::grenadeBlastSound);
    barrel_->removeSelf();
    grenade_->setVisible(true);
    for (engine::Image* shard : shards_) {
        const float a =
            static_cast<float>(attempt.random().uniformInt(1, 360)) * std::numbers::pi_v<float> / 180;
        // Each shard flies at the same speed in a random direction: 90 degrees gives about (0,
        // 200).
        const engine::Vec2 velocity{kShardSpeed * std::cos(a), kShardSpeed * std::sin(a)};
        shard->setVisible(true);
        // burst() can run inside a contact report, so the body is added 10ms later. As sensors the
        // shards fly through things without pushing them.
        attempt.after(10ms, *shard, [this, shard, velocity] {
            attempt.physics().addBody(*shard, {.sensor = true, .linearVelocity = velocity});
        });
    }
    attempt.after(kBlastAfter, *this, [this] {
        blastSprite_->setVisible(true);
        blastSprite_->play();
        // The blast starts at the grenade's position, so the grenade is removed only afterwards.
        // Without a parent there is nowhere to put a blast, and only the animation plays.
        if (parent()) setOffBlast(attempt, *parent(), BlastSource::barrel, grenade_->position());
        grenade_->removeSelf();
    });
}

}  // namespace gw

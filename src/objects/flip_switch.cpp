/*
 * Moves a set of zombies, chosen once at construction, when its button is hit. A weapon contact
 * and a blast both end in flip(), which latches pressed_ and leaves the work to a callback 10 ms
 * later. That callback carries each zombie still there, swaps the button pictures, removes the
 * button's body and pays. The zombies are held as Refs and tested before use, because they can
 * vanish between the gathering and the press.
 */
#include "objects/flip_switch.h"

#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "zombies/zombie.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kPressTakes = 10ms;
constexpr engine::Millis kMove = 1000ms;
constexpr float kMovingAlpha = 0.4f;
constexpr int kPoints = 20;

void setBodyActive(engine::DisplayObject& object, bool active) {
    if (auto* body = engine::PhysicsWorld::bodyOf(object)) body->setActive(active);
}

// Moves `object` by `offset` over the flip's second, its body out of play meanwhile.
void carry(engine::DisplayObject& object, engine::Vec2 offset, bool fade) {
    setBodyActive(object, false);
    if (fade) object.setAlpha(kMovingAlpha);
    // With delta set, x and y are added to the present place. The Ref is tested at the end because
    // the object may be gone before the second is over.
    object.transition({.x = offset.x, .y = offset.y, .time = kMove, .delta = true})
        .then([moved = engine::Ref(object), fade] {
            if (!moved) return;
            if (fade) moved->setAlpha(1);
            setBodyActive(*moved, true);
        });
}
}  // namespace

// One offset serves all: a source at (100, 200) and a target at (400, 150) give (300, -50), so the
// zombies keep their formation.
FlipSwitch::FlipSwitch(engine::DisplayContext& context, Attempt& play, const FlipRecord& record)
    : ObjectGroup(context, play, {.name = Name::flip}, BigSaw::leaves),
      offset_(record.target - record.source) {
    // Bounds included.
    auto inside = [from = record.source, to = record.sourceEnd](engine::Vec2 p) {
        return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
    };
    if (engine::Group* world = attempt.world()) {
        for (int i = 0; i < world->numChildren(); ++i) {
            engine::DisplayObject& child = world->child(i);
            const auto* tagged = dynamic_cast<const LevelObject*>(&child);
            if (!tagged || (tagged->tags.name != Name::zombie && tagged->tags.name != Name::brokenShield))
                continue;
            // A zombie counts by its position alone, not by its outline.
            if (inside(child.position())) zombies_.emplace_back(child);
        }
    }

    background_ = &add<engine::Image>("image/yellow-back.png", engine::Vec2{52, 52});
    background_->setPosition(record.button);
    off_ = &add<engine::Image>("image/red-btn.png", engine::Vec2{31, 40});
    off_->setPosition(record.button + engine::Vec2{0, 5});
    attempt.physics()
        .addBody(*off_,
                 {.shape = engine::shape::Circle{15}, .sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    on_ = &add<engine::Image>("image/red-btn-1.png", engine::Vec2{31, 40});
    on_->setPosition(off_->position());
    on_->setVisible(false);
}

void FlipSwitch::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && other->tags.name == Name::weapon) flip();
}

void FlipSwitch::caughtInBlast(Blast&) {
    flip();
}

void FlipSwitch::flip() {
    // Spent at the first contact: a second one in the same moment neither flips nor pays.
    if (pressed_) return;
    // Set before the delay, so that a hit within those 10 ms is already refused.
    pressed_ = true;
    attempt.after(kPressTakes, *this, [this] {
        attempt.playSound(Sound::filpObjSound);
        for (auto& moved : zombies_) {
            if (!moved) continue;
            carry(*moved, offset_, true);
            if (auto* zombie = dynamic_cast<Zombie*>(moved.get())) {
                // The halves get the same offset in transitions of their own, without the fade,
                // and either may be absent.
                for (engine::DisplayObject* half : {zombie->part1(), zombie->part2()})
                    if (half) carry(*half, offset_, false);
                zombie->carriedBy(offset_);
            }
        }
        off_->setVisible(false);
        on_->setVisible(true);
        // The second turn starts from where the first ended: 880 + 200 = 1080 degrees, three full
        // turns, so the picture comes to rest as it stood.
        background_->transition({.rotation = background_->rotation() + 880, .time = 500ms}).then([this] {
            background_->transition(
                {.rotation = background_->rotation() + 200, .alpha = 0.5f, .time = 500ms});
        });
        if (auto* body = engine::PhysicsWorld::bodyOf(*off_)) body->remove();
        isRemoved = true;
        // Paid once per switch, however many zombies were moved, even none.
        attempt.addScore(kPoints);
    });
}

}  // namespace gw

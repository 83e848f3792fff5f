#pragma once
// A crow flies once across the level from right to left with a saw hanging below it on a stick.
// Any weapon that touches the crow or its saw knocks it down for 100 points and lets the saw fall,
// a weapon of its own that kills the zombies it meets.
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <array>

namespace gw {

class Crow : public ObjectGroup, public engine::ContactListener {
public:
    Crow(engine::DisplayContext& context, Attempt& play, const Placement& record);

    // The saw it carries, which falls once the crow has been hit.
    engine::Image& weapon() const { return *weapon_; }
    engine::DisplayObject* carriedSaw() const override { return weapon_; }
    bool isCollied() const { return hit_; }

    void collision(const engine::Contact& contact) override;
    void postCollision(const engine::PostContact& contact) override;

private:
    void watchPause();
    void knockedDown();

    engine::Sprite* bird_;
    engine::Image* weapon_;
    engine::Image* sticks_[2];
    std::array<engine::TransitionHandle, 4> flight_;
    bool hit_ = false;
    bool stopped_ = false;
};

}  // namespace gw

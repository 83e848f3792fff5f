#pragma once
// The barrel: the first hitter or blast bursts it into six shards and a blast of radius 80 that
// kills as the TNT's does, with 150 more for each zombie it catches.
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <array>

namespace gw {

class Barrel : public ObjectGroup, public engine::ContactListener {
public:
    Barrel(engine::DisplayContext& context, Attempt& play, const Placement& at);

    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;

private:
    void burst();

    engine::Vec2 at_;
    engine::Image* barrel_;
    engine::Image* grenade_;
    std::array<engine::Image*, 6> shards_{};
    engine::Sprite* blastSprite_;
    bool burst_ = false;
};

}  // namespace gw

#pragma once
// The TNT box: a plunger joined by a fuse to a skull bomb. The first hitter or blast on the
// plunger lights the fuse; the spark runs along it for 100 unpaused ticks of 33 ms, and the bomb
// goes off in a blast of radius 90 that pays 150 by itself.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <array>
#include <functional>

namespace gw {

class Tnt : public ObjectGroup, public engine::ContactListener {
public:
    Tnt(engine::DisplayContext& context, Attempt& play, const TntRecord& record, int level);

    // From the press until the group goes: the turn waits for it, and the camera shows it.
    bool TNTPressed() const { return pressed_; }
    bool holdsTurn() const override { return pressed_; }

    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;

private:
    void press();
    void transitGlow();
    void explode();

    engine::Vec2 bomb_;  // the bomb picture's top left
    std::function<engine::Vec2(float)> fuse_;
    engine::Image* skull_;
    engine::Image* plunger_;
    engine::Image* pressedBox_;
    std::array<engine::Image*, 3> sparks_{};
    engine::TimerHandle fuseTimer_;
    float fraction_ = 0.001f;
    int ticks_ = 0;
    bool pressed_ = false;
};

}  // namespace gw

#pragma once
// The ninja zombie dies at one plain hit but pays more and takes revenge: as it dies it throws
// four knives diagonally, which kill every zombie they fly through and stick in anything else.
// It cries out at its idle blinks while play runs.
#include "zombies/zombie.h"

namespace gw {

// A thrown knife: a hitter of its own, under gravity, passing through zombies, halves and weapons.
class Knife : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    Knife(engine::DisplayContext& context, Attempt& play);
    engine::DisplayObject& display() override { return *this; }
    void collision(const engine::Contact& contact) override;

private:
    void stick();
};

// Four knives from `at` into `group`, down-right, down-left, up-left and up-right.
void fourSquare(Attempt& attempt, engine::Group& group, engine::Vec2 at);

class NinjaZombie : public Zombie {
public:
    NinjaZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);
    void dieBySpike(bool firstStanding) override;

protected:
    void die(const Hit& hit) override;
    void idleStep() override;
};

}  // namespace gw

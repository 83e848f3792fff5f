#pragma once
// Objects that act on whatever hits them: the mushroom bouncer throws a hitter back along its own
// rotation, the booster fires it off to the right, and the rolling wheel is a hitter itself, a
// spike ball that falls, rolls and kills. The bouncer and the booster count on each saw how often
// they have handled it and take it out of play at their limit; the bouncer also wears out wheels.
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

namespace gw {

class Bouncer : public engine::Sprite, public LevelObject, public engine::ContactListener {
public:
    Bouncer(engine::DisplayContext& context, Attempt& play, const Placement& at);
    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override;
    void collision(const engine::Contact& contact) override;
};

class Booster : public engine::Group, public LevelObject, public engine::ContactListener {
public:
    Booster(engine::DisplayContext& context, Attempt& play, const Placement& at);
    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override;
    void collision(const engine::Contact& contact) override;

private:
    engine::Sprite* idle_;
    engine::Sprite* spark_;
    engine::Image* flames_[2];
};

class Wheel : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    Wheel(engine::DisplayContext& context, Attempt& play, const Placement& at);
    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override;

    int wbCnt = 0;  // mushroom-bouncer hits; the fifteenth wears it out

    // Gives it its body: from then on it falls and rolls.
    void roll();
    // Worn out or fallen out of the world: it goes, and the launcher shows its saw.
    void leave();
    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;
    bool breakApart() override;
    void sweptAway() override;

private:
    void check();
};

}  // namespace gw

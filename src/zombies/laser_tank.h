#pragma once
// The laser tank: a winged frog with a laser gun that turns to a random angle of its sector
// every 2300 ms and fires three bolts. A bolt breaks every saw or knife it meets and takes it out
// of play. A plain hit wounds the tank and a second kills it; a power saw kills it at once.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "world/level_object.h"

#include <array>

namespace engine {
struct DisplayContext;
}

namespace gw {

struct LaserTankRecord;

class LaserTank : public engine::Group, public LevelObject, public engine::ContactListener {
public:
    LaserTank(engine::DisplayContext& context, Attempt& play, const LaserTankRecord& record);
    engine::DisplayObject& display() override { return *this; }

    int life() const { return life_; }
    bool wounded() const { return bloodFrog_->isVisible(); }

    // The bolts' contacts.
    void collision(const engine::Contact& contact) override;
    void sweptAway() override;

private:
    class Gun;
    friend class Gun;
    void volley();
    void fireBolt(int index, float rotation);
    void breakWeapon(LevelObject& weapon);
    void gunHit(const LevelObject& hitter);
    void caughtByGun(Blast& blast);
    void die();

    int low_, high_;  // the firing sector, whole degrees
    Gun* gun_;
    std::array<engine::Image*, 3> bolts_{};
    engine::Sprite* wings_;
    engine::Image* bloodFrog_;
    engine::Sprite* flash_;
    engine::TimerHandle timerID_;
    int life_ = 100;
    int stage_ = 0;
};

// The tank a record places, in `world`.
LaserTank& makeLaserTank(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                         const LaserTankRecord& record);

}  // namespace gw

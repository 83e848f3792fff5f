#pragma once
// The boss walks a closed route of five corners and eats the hot dogs along it: each one it
// touches makes it stronger, each meal makes it grow. Plain hits wear it down and shrink it;
// power saws and blasts kill it at once, for points that grow with its health.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "world/level_object.h"
#include "zombies/route.h"

#include <vector>

namespace engine {
struct DisplayContext;
}

namespace gw {

struct BossRecord;
struct Hit;

class BossZombie : public engine::Group, public LevelObject, public engine::ContactListener {
public:
    BossZombie(engine::DisplayContext& context, Attempt& play, const BossRecord& record);
    engine::DisplayObject& display() override { return *this; }

    double health() const { return health_; }
    // What a kill by a power saw or the spike pays: 100 for every half point of health.
    int healthPoints() const;
    // The dead halves, hidden, in its parent; placed afresh when it dies.
    void createParts();

    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;
    void sweptAway() override;

private:
    class Body;
    class HotDog;
    friend class HotDog;
    void hitBy(const Hit& hit, LevelObject& other);
    void plainHit(const Hit& hit);
    void die(bool hammer);
    void walk();
    void meal(HotDog& dog);
    void burstAt(const engine::DisplayObject& at);
    void changeSize(float to, bool showAfter);

    Route route_;
    RouteWalker walker_;
    Body* body_;
    engine::Sprite* monster_;
    engine::Image* rotating_;
    std::vector<engine::Image*> pieces_;
    std::vector<engine::Ref<HotDog>> dogs_;
    double health_ = 1;
    bool walking_ = false;
    bool dead_ = false;
};

// The boss a record places, in `world`, with its halves.
BossZombie& makeBoss(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                     const BossRecord& record);

}  // namespace gw

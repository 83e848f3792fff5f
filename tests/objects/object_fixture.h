#pragma once
// The level fixture with what the object tests share: records placed at a point, and the game's
// own saws in flight, without gravity, so that they meet what they are aimed at.
#include "launcher/saw.h"
#include "support/level_fixture.h"
#include "world/level_records.h"
#include "zombies/normal_zombie.h"
#include "zombies/zombie.h"

namespace gw::testing {

class ObjectFixture : public LevelFixture {
protected:
    static Placement at(engine::Vec2 p, float rotation = 0) {
        return {.position = p, .rotation = rotation, .extra = {}};
    }
    engine::DisplayContext& display() { return runtime().display(); }
    Saw& flyingSaw(engine::Vec2 from, engine::Vec2 velocity, SawKind kind = SawKind::normal,
                   std::optional<SawKind> added = {}) {
        Saw& saw = loadSaw(*attempt, {.kind = kind, .added = added, .at = from, .rotation = 0, .turn = {}});
        auto* body = engine::PhysicsWorld::bodyOf(saw);
        body->setGravityScale(0);
        body->setLinearVelocity(velocity);
        return saw;
    }
    // A normal zombie standing at `where`, its halves made.
    Zombie& zombie(engine::Vec2 where) {
        Zombie& z = place(makeNormalZombie(display(), *attempt, ZombieKind::normal, where));
        z.createParts();
        return z;
    }
};

}  // namespace gw::testing

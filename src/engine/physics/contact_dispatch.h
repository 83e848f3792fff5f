#pragma once
// Hands the solver's contact reports to the bodies' listeners.
#include "engine/physics/contact.h"

#include <box2d/b2_world_callbacks.h>

#include <vector>

class b2Fixture;

namespace engine {

class Body;
class PhysicsWorld;

class ContactDispatch final : public b2ContactListener, public b2DestructionListener {
public:
    explicit ContactDispatch(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Contacts that end inside a solver call made outside a step are told once the call returns.
    void tellHeld();
    // Re-typing a body makes the solver end its contacts and begin them again two steps later.
    // Those are one contact to the game: the end is held back, and told only if no new beginning
    // comes within that time.
    void beginRetype() { retyping_ = true; }
    void endRetype() { retyping_ = false; }
    void afterStep();
    void forget(const Body& body);  // the body is ending, silently
    void clear();

private:
    struct Party {
        Body* body;
        int element;
    };
    struct Ending {
        Party a, b;
        const b2Fixture* fixtureA;
        const b2Fixture* fixtureB;
        Vec2 worldPoint;
        int stepsLeft = 0;
    };
    Ending ending(b2Contact* contact) const;
    void tell(ContactPhase phase, Party a, Party b, Vec2 worldPoint) const;
    void tellEnded(const Ending& e) const;

    PhysicsWorld& world_;
    bool retyping_ = false;
    std::vector<Ending> held_;
    std::vector<Ending> retyped_;
};

}  // namespace engine

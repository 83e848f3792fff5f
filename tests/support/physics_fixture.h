#pragma once
// A display tree with a running physics world whose bodies live in the root group, ticked in the
// runtime's order, and a few objects to build scenes from.
#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "support/display_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {

// A rectangle that keeps what it hears.
class Probe : public Rectangle, public ContactListener {
public:
    Probe(DisplayContext& context, float width, float height) : Rectangle(context, width, height) {}
    struct Heard {
        ContactPhase phase;
        const DisplayObject* other;
        int selfElement, otherElement;
        Vec2 point, worldPoint;
    };
    void collision(const Contact& c) override {
        heard.push_back({c.phase, &c.other, c.selfElement, c.otherElement, c.point, c.worldPoint});
        if (onCollision) onCollision(c);
    }
    void preCollision(PreContact& c) override {
        if (onPreCollision) onPreCollision(c);
    }
    void postCollision(const PostContact& c) override { largestForce = std::max(largestForce, c.force); }
    int count(ContactPhase phase) const {
        int n = 0;
        for (const Heard& h : heard) n += h.phase == phase;
        return n;
    }
    int began() const { return count(ContactPhase::Began); }
    int ended() const { return count(ContactPhase::Ended); }

    std::vector<Heard> heard;
    std::function<void(const Contact&)> onCollision;
    std::function<void(PreContact&)> onPreCollision;
    float largestForce = 0;
};

struct PhysicsFixture : DisplayFixture {
    PhysicsWorld physics;

    PhysicsFixture() {
        physics.setRoot(*root);
        physics.start();
    }
    // One runtime tick, physics included.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            scheduler.advanceTick();
            scheduler.runTimers();
            transitions.update();
            physics.step();
            scheduler.runFrameListeners();
            context.freeRemoved();
        }
    }
    template <class T = Probe>
    T& box(Group& parent, Vec2 at, Vec2 size, BodyDef def = {}) {
        T& object = parent.add<T>(size.x, size.y);
        object.setPosition(at);
        physics.addBody(object, def);
        return object;
    }
    // A wide static floor whose top edge lies at `top`.
    Probe& floor(float top, BodyDef def = {}) {
        def.type = BodyType::Static;
        return box(*root, {0, top + 10}, {2000, 20}, def);
    }
    static Body& bodyOf(const DisplayObject& object) { return *PhysicsWorld::bodyOf(object); }
};

}  // namespace engine::testing

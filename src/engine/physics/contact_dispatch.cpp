/*
 * Turns Box2D's contact callbacks into calls on the listeners of the two bodies, each side hearing
 * itself as `self`. Begins, and ends that come during a step, are told from within the callback.
 * Ends raised by a solver call between steps wait in `held_` until that call returns, and ends
 * caused by re-typing wait in `retyped_` for a matching begin. Both queues store plain body
 * pointers, so PhysicsWorld has to empty or prune them before it frees an ended body.
 */
#include "engine/physics/contact_dispatch.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Body& bodyOf(b2Fixture* fixture) {
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

int elementOf(b2Fixture* fixture) {
    return static_cast<int>(fixture->GetUserData().pointer);
}

// An element's bounding box, from its shape where its body stands. Not the broad phase's: a body
// being switched off has left the broad phase before its contacts end.
b2AABB boxOf(const b2Fixture& fixture, int32 child) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
    return box;
}

// Where two elements touch: the middle of the solver's contact points, or, for sensors and for
// contacts that have just let go, the middle of where their bounding boxes meet.
Vec2 contactPoint(b2Contact* contact) {
    if (const int count = contact->GetManifold()->pointCount; count > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Vec2 sum = manifold.points[0];
        if (count > 1) sum = 0.5f * (manifold.points[0] + manifold.points[1]);
        return toPoints(sum);
    }
    // While the boxes overlap this is the middle of the overlap; once they are apart it is the
    // middle of the gap. On one axis, boxes 0 to 2 and 3 to 5 give lower 3 and upper 2, so 2.5.
    const b2AABB a = boxOf(*contact->GetFixtureA(), contact->GetChildIndexA());
    const b2AABB b = boxOf(*contact->GetFixtureB(), contact->GetChildIndexB());
    const b2Vec2 lower = b2Max(a.lowerBound, b.lowerBound);
    const b2Vec2 upper = b2Min(a.upperBound, b.upperBound);
    return toPoints(0.5f * (lower + upper));
}

}  // namespace

// Copies out what a later telling needs while the contact still exists: the solver may free the
// b2Contact soon after EndContact returns, before a queued end is told.
ContactDispatch::Ending ContactDispatch::ending(b2Contact* contact) const {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    return {{&bodyOf(fa), elementOf(fa)}, {&bodyOf(fb), elementOf(fb)}, fa, fb, contactPoint(contact)};
}

void ContactDispatch::tell(ContactPhase phase, Party a, Party b, Vec2 worldPoint) const {
    ContactListener* la = a.body->listener();
    ContactListener* lb = b.body->listener();
    if (!la && !lb) return;
    DisplayObject& oa = *a.body->object_;
    DisplayObject& ob = *b.body->object_;
    const Vec2 stage = world_.worldToStage(worldPoint);
    // Both were chosen before either hears it, so that the second hears it even when the first
    // has removed it.
    if (la) la->collision({phase, oa, ob, *a.body, *b.body, a.element, b.element, stage, worldPoint});
    if (lb) lb->collision({phase, ob, oa, *b.body, *a.body, b.element, a.element, stage, worldPoint});
}

// Removing a body, or its object, ends its contacts in silence: what is gone has nothing to tell,
// and what stays hears of nothing that is no longer there.
void ContactDispatch::tellEnded(const Ending& e) const {
    if (e.a.body->removed() || e.b.body->removed()) return;
    tell(ContactPhase::Ended, e.a, e.b, e.worldPoint);
}

void ContactDispatch::BeginContact(b2Contact* contact) {
    if (world_.silent_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // The solver may pair the same two fixtures the other way round when it makes the contact
    // anew, so either order matches. A match drops both the stored end and this begin.
    auto again = std::find_if(retyped_.begin(), retyped_.end(), [&](const Ending& e) {
        return (e.fixtureA == fa && e.fixtureB == fb) || (e.fixtureA == fb && e.fixtureB == fa);
    });
    if (again != retyped_.end()) {
        retyped_.erase(again);
        return;
    }
    const Party a{&bodyOf(fa), elementOf(fa)};
    const Party b{&bodyOf(fb), elementOf(fb)};
    if (a.body->removed() || b.body->removed()) return;
    tell(ContactPhase::Began, a, b, contactPoint(contact));
}

void ContactDispatch::EndContact(b2Contact* contact) {
    if (world_.silent_) return;
    Ending e = ending(contact);
    // Re-typing also runs inside a solver call, so this test must come before the one on
    // `solverCalls_`. afterStep takes one off `stepsLeft` per step: 2 becomes 1, then 0, when the
    // end is told. A begin in either step comes before afterStep and cancels it.
    if (retyping_) {
        e.stepsLeft = 2;
        retyped_.push_back(e);
    } else if (world_.solverCalls_ > 0) {
        held_.push_back(e);
    } else {
        tellEnded(e);
    }
}

void ContactDispatch::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (world_.silent_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Body& a = bodyOf(fa);
    Body& b = bodyOf(fb);
    // What has been removed pushes nothing for the rest of the step.
    if (a.removed() || b.removed()) {
        contact->SetEnabled(false);
        return;
    }
    ContactListener* la = a.listener();
    ContactListener* lb = b.listener();
    if (!la && !lb) return;
    const Vec2 world = contactPoint(contact);
    const Vec2 stage = world_.worldToStage(world);
    const int ea = elementOf(fa), eb = elementOf(fb);
    PreContact forA({ContactPhase::Began, *a.object_, *b.object_, a, b, ea, eb, stage, world});
    PreContact forB({ContactPhase::Began, *b.object_, *a.object_, b, a, eb, ea, stage, world});
    if (la) la->preCollision(forA);
    // A disable by the first listener carries over to the second's copy, so `forB` alone holds the
    // verdict of both.
    if (!forA.enabled()) forB.disable();
    if (lb) lb->preCollision(forB);
    if (!forB.enabled() || a.removed() || b.removed()) contact->SetEnabled(false);
}

void ContactDispatch::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (world_.silent_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Body& a = bodyOf(fa);
    Body& b = bodyOf(fb);
    if (a.removed() || b.removed()) return;
    ContactListener* la = a.listener();
    ContactListener* lb = b.listener();
    if (!la && !lb) return;
    float force = 0, friction = 0;
    for (int i = 0; i < impulse->count; ++i) {
        force = std::max(force, impulse->normalImpulses[i]);
        // Tangent impulses are signed by direction, so their size is compared. Normal impulses 3
        // and 5 with tangents -2 and 1 give force 5 and friction 2.
        friction = std::max(friction, std::abs(impulse->tangentImpulses[i]));
    }
    const Vec2 world = contactPoint(contact);
    const Vec2 stage = world_.worldToStage(world);
    const int ea = elementOf(fa), eb = elementOf(fb);
    if (la)
        la->postCollision(
            {{ContactPhase::Began, *a.object_, *b.object_, a, b, ea, eb, stage, world}, force, friction});
    if (lb)
        lb->postCollision(
            {{ContactPhase::Began, *b.object_, *a.object_, b, a, eb, ea, stage, world}, force, friction});
}

// Box2D calls this when destroying a body takes its joints along, not for an explicit
// DestroyJoint. The Joint drops its pointer here, before the solver frees the target.
void ContactDispatch::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<Joint*>(joint->GetUserData().pointer)->ended();
}

void ContactDispatch::tellHeld() {
    std::vector<Ending> held;
    // A listener may remove another body, which can queue new ends and call tellHeld again.
    // Swapping first keeps that inner call away from the list being walked.
    held.swap(held_);
    for (const Ending& e : held) tellEnded(e);
}

void ContactDispatch::afterStep() {
    // Due ends are told only after the erasing, because a listener that removes a body makes
    // `forget` erase from `retyped_` too.
    std::vector<Ending> due;
    std::erase_if(retyped_, [&](Ending& e) {
        if (--e.stepsLeft > 0) return false;
        due.push_back(e);
        return true;
    });
    for (const Ending& e : due) tellEnded(e);
}

void ContactDispatch::forget(const Body& body) {
    // Entries here can outlive a step, while freeEnded drops an ended Body at the start of the
    // next one and would leave them pointing at freed memory.
    std::erase_if(retyped_, [&](const Ending& e) { return e.a.body == &body || e.b.body == &body; });
}

void ContactDispatch::clear() {
    held_.clear();
    retyped_.clear();
}

}  // namespace engine

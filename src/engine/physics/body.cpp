/*
 * Puts one interface over a display object's body and the Box2D body behind it. While the solver's
 * body does not exist, settings are kept in and read from def_; once it does, readers such as
 * type() ask the solver. Setters send their work through change(), which runs it at once, queues
 * it with the world or drops it, according to state_ and whether a step is running. Points and
 * degrees are converted to the solver's units here, and displayMoved and displayRemoved carry the
 * object's own changes to the world.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

b2Fixture& fixtureOf(b2Body& body, int element) {
    // Found by the element index in the fixture's user data, since Box2D puts new fixtures at the
    // head of its list and the order does not follow elements_.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (static_cast<int>(f->GetUserData().pointer) == element) return *f;
    }
    throw std::logic_error("a body lost one of its elements");
}

b2Filter toSolver(CollisionFilter filter) {
    b2Filter f;
    f.categoryBits = filter.category;
    f.maskBits = filter.mask;
    f.groupIndex = filter.group;
    return f;
}

}  // namespace

Body::Body(PhysicsWorld& world, DisplayObject& object, BodyDef def)
    : world_(world), object_(&object), def_(std::move(def)), elements_(def_.allElements()) {
    // elements_ is filled from def_, which must therefore be declared before it; from here on it
    // is the only list of elements.
    def_.elements.clear();
    if (auto* listener = dynamic_cast<ContactListener*>(&object)) {
        listener_ = listener;
        listenerLife_ = Ref<DisplayObject>(object);
    }
}

bool Body::removed() const {
    return state_ == State::Removing || state_ == State::Ended || objectRemoved_;
}

void Body::remove() {
    world_.requestRemoval(*this);
}

// Live runs the function now, unless it must wait for a running step; Pending queues it even with
// Timing::Now; in Removing or Ended it is dropped without notice.
void Body::change(std::function<void(b2Body&)> change, Timing timing) {
    if (state_ == State::Live && !(timing == Timing::AfterStep && world_.locked())) {
        change(*body_);
    } else if (state_ == State::Live || state_ == State::Pending) {
        world_.defer([self = Ref<Body>(*this), change = std::move(change)] {
            // The body may have ended before its turn in the queue, hence the Ref and the second
            // look at body_.
            if (self && self->body_) change(*self->body_);
        });
    }
}

BodyType Body::type() const {
    if (!body_) return def_.type;
    switch (body_->GetType()) {
        case b2_staticBody: return BodyType::Static;
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: break;
    }
    return BodyType::Dynamic;
}

void Body::setType(BodyType type) {
    def_.type = type;
    if (state_ == State::Pending) return;
    // Until a deferred call runs, type() still reports the old type from the solver.
    change([this, type](b2Body&) { world_.retype(*this, type); }, Timing::AfterStep);
}

bool Body::active() const {
    return body_ ? body_->IsEnabled() : def_.active;
}

void Body::setActive(bool active) {
    def_.active = active;
    if (state_ == State::Pending) return;
    change([this, active](b2Body&) { world_.enable(*this, active); }, Timing::AfterStep);
}

bool Body::awake() const {
    return body_ ? body_->IsAwake() : def_.awake;
}

void Body::setAwake(bool awake) {
    def_.awake = awake;
    change([awake](b2Body& b) { b.SetAwake(awake); }, Timing::Now);
}

bool Body::sensor() const {
    // Reads elements_, not the solver, so a change shows here even while its solver part is still
    // queued.
    return std::any_of(elements_.begin(), elements_.end(), [](const Element& e) { return e.sensor; });
}

void Body::setSensor(bool sensor) {
    for (int i = 0; i < elementCount(); ++i) setSensor(i, sensor);
}

void Body::setSensor(int element, bool sensor) {
    // at() throws std::out_of_range for a bad index, a negative one too, as the cast makes it
    // huge.
    Element& e = elements_.at(static_cast<std::size_t>(element));
    if (e.sensor == sensor) return;
    e.sensor = sensor;
    // The solver keeps the contact through the switch, so it is not heard to begin again.
    change([element, sensor](b2Body& b) { fixtureOf(b, element).SetSensor(sensor); }, Timing::Now);
    // Must follow the write to e.sensor, which sensor() reads: the first sensor stops sleeping,
    // and clearing the last one restores def_.sleepingAllowed.
    updateSleeping();
}

void Body::updateSleeping() {
    // A sleeping body notices no sensor that comes over it, so a body with one never sleeps.
    const bool allowed = def_.sleepingAllowed && !sensor();
    change([allowed](b2Body& b) { b.SetSleepingAllowed(allowed); }, Timing::Now);
}

void Body::setFilter(CollisionFilter filter) {
    for (Element& e : elements_) e.filter = filter;
    change(
        [filter](b2Body& b) {
            for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) f->SetFilterData(toSolver(filter));
        },
        Timing::AfterStep);
}

bool Body::bullet() const {
    return body_ ? body_->IsBullet() : def_.bullet;
}

void Body::setBullet(bool bullet) {
    def_.bullet = bullet;
    change([bullet](b2Body& b) { b.SetBullet(bullet); }, Timing::Now);
}

bool Body::fixedRotation() const {
    return body_ ? body_->IsFixedRotation() : def_.fixedRotation;
}

void Body::setFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (state_ == State::Pending) return;
    // Box2D zeroes the spin when this flag changes.
    change([fixed](b2Body& b) { b.SetFixedRotation(fixed); }, Timing::AfterStep);
}

float Body::gravityScale() const {
    return body_ ? body_->GetGravityScale() : def_.gravityScale;
}

void Body::setGravityScale(float scale) {
    def_.gravityScale = scale;
    change([scale](b2Body& b) { b.SetGravityScale(scale); }, Timing::Now);
}

float Body::linearDamping() const {
    return body_ ? body_->GetLinearDamping() : def_.linearDamping;
}

void Body::setLinearDamping(float damping) {
    def_.linearDamping = damping;
    change([damping](b2Body& b) { b.SetLinearDamping(damping); }, Timing::Now);
}

float Body::angularDamping() const {
    return body_ ? body_->GetAngularDamping() : def_.angularDamping;
}

void Body::setAngularDamping(float damping) {
    def_.angularDamping = damping;
    change([damping](b2Body& b) { b.SetAngularDamping(damping); }, Timing::Now);
}

float Body::mass() const {
    return body_ ? body_->GetMass() : 0;
}

Vec2 Body::position() const {
    if (body_) return toPoints(body_->GetPosition());
    // Without a solver's body the object's place is mapped from its parent to the world group;
    // once the object is gone too, the result is the zero vector.
    const DisplayObject* o = object();
    return o ? world_.parentToWorld(*o).apply(o->position()) : Vec2{};
}

float Body::rotation() const {
    if (body_) return toDegrees(body_->GetAngle());
    const DisplayObject* o = object();
    return o ? o->rotation() + angleOf(world_.parentToWorld(*o)) : 0;
}

Vec2 Body::linearVelocity() const {
    return body_ ? toPoints(body_->GetLinearVelocity()) : def_.linearVelocity;
}

void Body::setLinearVelocity(Vec2 pointsPerSecond) {
    def_.linearVelocity = pointsPerSecond;
    if (state_ == State::Pending) return;
    change([v = toMetres(pointsPerSecond)](b2Body& b) { b.SetLinearVelocity(v); }, Timing::Now);
}

float Body::angularVelocity() const {
    return body_ ? toDegrees(body_->GetAngularVelocity()) : def_.angularVelocity;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    if (state_ == State::Pending) return;
    change([w = toRadians(degreesPerSecond)](b2Body& b) { b.SetAngularVelocity(w); }, Timing::Now);
}

// Forces applied during a step would be cleared with the step's own, so they wait for the next.
void Body::applyForce(Vec2 newtons) {
    // The true wakes a sleeping body, which would otherwise ignore the force.
    change([f = b2Vec2(newtons.x, newtons.y)](b2Body& b) { b.ApplyForceToCenter(f, true); },
           Timing::AfterStep);
}

void Body::applyForce(Vec2 newtons, Vec2 worldPoint) {
    // The point is fixed in the world at the call, so if the body moves before a deferred force
    // acts, the lever arm differs.
    change(
        [f = b2Vec2(newtons.x, newtons.y), p = toMetres(worldPoint)](b2Body& b) { b.ApplyForce(f, p, true); },
        Timing::AfterStep);
}

void Body::applyTorque(float newtonMetres) {
    change([newtonMetres](b2Body& b) { b.ApplyTorque(newtonMetres, true); }, Timing::AfterStep);
}

void Body::applyLinearImpulse(Vec2 newtonSeconds) {
    change(
        [i = b2Vec2(newtonSeconds.x, newtonSeconds.y)](b2Body& b) { b.ApplyLinearImpulseToCenter(i, true); },
        Timing::Now);
}

void Body::applyLinearImpulse(Vec2 newtonSeconds, Vec2 worldPoint) {
    change([i = b2Vec2(newtonSeconds.x, newtonSeconds.y),
            p = toMetres(worldPoint)](b2Body& b) { b.ApplyLinearImpulse(i, p, true); },
           Timing::Now);
}

void Body::displayMoved() {
    // While the world itself is syncing the call is ignored, so positions it writes to the object
    // are not sent back to the solver.
    if (world_.syncing_ || state_ != State::Live) return;
    if (world_.locked()) {
        movedDuringStep_ = true;  // the step's end picks it up
        return;
    }
    world_.pushToSolver(*this, world_.parentToWorld(*object_));
}

// Also called from the object's destructor, so the object is let go of at once.
void Body::displayRemoved() {
    // Set first so that object() is already null for whatever the removal calls; the link is still
    // cleared through object_ itself.
    objectRemoved_ = true;
    if (object_->bodyLink() == this) object_->setBodyLink(nullptr);
    world_.requestRemoval(*this);
}

}  // namespace engine

/*
 * Keeps display objects and their solver bodies in agreement. Each step frees what has ended,
 * pushes objects that code has moved into the solver, runs it, writes its results back to the
 * objects, then tells overdue contact ends and runs the queued changes. The solver can't be
 * altered from inside its own callbacks, so adding or removing during them is queued through
 * `defer`. Bodies and joints end first and are freed later, at the start of a step, which keeps
 * pointers in queues and callbacks valid in between.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/log.h"
#include "engine/display/group.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/shapes.h"
#include "engine/physics/units.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

b2BodyType toSolver(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Exact comparison is intended for spotting change: the same transforms multiplied in the same
// order give the same numbers, so an unmoved chain compares equal.
bool operator==(const Affine& l, const Affine& r) {
    return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
}

bool isIdentity(const Affine& m) {
    return m == Affine{};
}

// Wakes sleeping dynamic bodies that overlap one element of a body that has just moved or appeared.
class Waker final : public b2QueryCallback {
public:
    explicit Waker(const b2Fixture& mover) : mover_(mover) {}
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* other = fixture->GetBody();
        if (other == mover_.GetBody() || other->GetType() != b2_dynamicBody || other->IsAwake()) return true;
        // The query reports broad-phase boxes, which are larger than the shapes, so the shapes
        // themselves are tested. Child 0 is the whole shape for circles and polygons.
        if (b2TestOverlap(mover_.GetShape(), 0, fixture->GetShape(), 0, mover_.GetBody()->GetTransform(),
                          other->GetTransform())) {
            other->SetAwake(true);
        }
        return true;
    }

private:
    const b2Fixture& mover_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : dispatch_(std::make_unique<ContactDispatch>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(kStandardGravity.x, kStandardGravity.y))) {
    world_->SetContactListener(dispatch_.get());
    world_->SetDestructionListener(dispatch_.get());
}

PhysicsWorld::~PhysicsWorld() {
    silent_ = true;
    for (auto& body : bodies_) {
        // Objects may outlive the world, so links to bodies about to be freed are cleared, but
        // only where the link is still this body.
        if (DisplayObject* o = body->object(); o && o->bodyLink() == body.get()) o->setBodyLink(nullptr);
    }
    // The solver goes while the bodies and the dispatcher it points to still exist.
    world_.reset();
}

void PhysicsWorld::stop() {
    if (locked()) {
        defer([this] { stop(); });
        return;
    }
    running_ = false;
    silent_ = true;
    for (std::size_t i = 0; i < bodies_.size(); ++i) destroy(*bodies_[i]);
    // A joint still waiting to be built has no solver joint, so destroying the bodies brings no
    // SayGoodbye for it.
    for (auto& joint : joints_) joint->ended();
    silent_ = false;
    dispatch_->clear();
    // Queued changes refer to bodies and joints that have now ended, so they are dropped unrun.
    deferred_.clear();
}

bool PhysicsWorld::stepping() const {
    return world_->IsLocked();
}

bool PhysicsWorld::locked() const {
    // The solver's own lock covers only a step. Contacts also end inside DestroyBody, SetType and
    // SetEnabled between steps, and `solverCalls_` covers those.
    return world_->IsLocked() || solverCalls_ > 0;
}

void PhysicsWorld::defer(std::function<void()> change) {
    deferred_.push_back(std::move(change));
}

void PhysicsWorld::step() {
    // Comes before the `running_` test, so a stopped world still frees what has ended.
    freeEnded();
    if (!running_) return;
    const Group* root = root_.get();
    for (std::size_t i = 0; i < bodies_.size(); ++i) reconcile(*bodies_[i], false, root);
    world_->Step(kPhysicsStepSeconds, kVelocityIterations, kPositionIterations);
    // An object that a listener moved during the step is pushed again here, and its new place wins
    // over the solver's result.
    for (std::size_t i = 0; i < bodies_.size(); ++i) reconcile(*bodies_[i], true, root);
    // Runs before the queue, so a body re-typed by a queued change gets two whole steps before its
    // held ends fall due.
    dispatch_->afterStep();
    flushDeferred();
}

void PhysicsWorld::flushDeferred() {
    // Changes made here run at once; a handler they wake may add more, which join the queue.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before running, because the change may grow the queue and shift its entries,
        // or be a `stop` that clears it. If entry 2 of 5 stops the world, the size drops to 0 and
        // the loop ends.
        auto change = std::move(deferred_[i]);
        change();
    }
    deferred_.clear();
}

void PhysicsWorld::freeEnded() {
    std::erase_if(bodies_, [](const auto& b) { return b->state_ == Body::State::Ended; });
    std::erase_if(joints_, [](const auto& j) { return j->removed(); });
}

template <class F>
void PhysicsWorld::solverCall(F&& call) {
    ++solverCalls_;
    call();
    // With nested calls only the outermost tells the held ends. The count is already 0 then, so a
    // listener finds the world unlocked and its changes run directly.
    if (--solverCalls_ == 0) dispatch_->tellHeld();
}

void PhysicsWorld::setRoot(Group& root) {
    root_ = Ref<Group>(root);
}

Group* PhysicsWorld::root() const {
    return root_.get();
}

void PhysicsWorld::setGravity(Vec2 g) {
    // Gravity goes in unscaled, in the solver's metres, unlike velocities and positions, which are
    // converted from points.
    world_->SetGravity(b2Vec2(g.x, g.y));
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

Vec2 PhysicsWorld::worldToStage(Vec2 worldPoint) const {
    const Group* root = root_.get();
    return root ? root->localToContent(worldPoint) : worldPoint;
}

Body* PhysicsWorld::bodyOf(const DisplayObject& object) {
    return dynamic_cast<Body*>(object.bodyLink());
}

void PhysicsWorld::removeBody(DisplayObject& object) {
    if (Body* body = bodyOf(object)) body->remove();
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->removed(); }));
}

Body& PhysicsWorld::addBody(DisplayObject& object, const BodyDef& def) {
    if (object.removed()) throw std::invalid_argument("a removed object cannot take a body");
    if (object.bodyLink()) throw std::invalid_argument("the object already has a body");
    const std::vector<Element> elements = def.allElements();
    // Bounds and shapes are worked out now, even if the body is created later, so the body takes
    // the object's size at the time of the call. A bad shape throws before the world or the object
    // has changed.
    const Rect drawn = object.localBounds();
    std::vector<SolverShape> shapes;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::string which =
            elements.size() > 1 ? fmt::format("element {} of {}: ", i + 1, elements.size()) : std::string();
        try {
            shapes.push_back(solverShape(elements[i].shape, drawn));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(which + e.what());
        }
        if (const auto& inside = shapes.back().insideHull; !inside.empty()) {
            std::vector<int> numbers;
            // Messages count from 1: indices 2 and 4 are logged as 3, 5.
            for (int v : inside) numbers.push_back(v + 1);
            log("physics: {}a concave polygon becomes its convex hull, without vertices {}", which,
                fmt::join(numbers, ", "));
        }
    }
    bodies_.push_back(std::make_unique<Body>(*this, object, def));
    Body& body = *bodies_.back();
    object.setBodyLink(&body);
    if (locked()) {
        // A body removed while still pending ends at once, which empties `self` and skips the
        // creation.
        defer([this, self = Ref<Body>(body), shapes = std::move(shapes)] {
            if (self) create(*self, shapes);
        });
    } else {
        create(body, shapes);
    }
    return body;
}

void PhysicsWorld::create(Body& body, const std::vector<SolverShape>& shapes) {
    if (body.state_ != Body::State::Pending) return;
    DisplayObject& object = *body.object_;
    const BodyDef& def = body.def_;
    const Affine chain = parentToWorld(object);
    b2BodyDef bd;
    bd.type = toSolver(def.type);
    // An object at (20, 10) in an unrotated, unscaled group at (100, 50) stands at (120, 60) in
    // the world, so its solver body is placed at (4, 2) metres.
    bd.position = toMetres(chain.apply(object.position()));
    bd.angle = toRadians(object.rotation() + angleOf(chain));
    bd.linearVelocity = toMetres(def.linearVelocity);
    bd.angularVelocity = toRadians(def.angularVelocity);
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.gravityScale = def.gravityScale;
    bd.bullet = def.bullet;
    bd.fixedRotation = def.fixedRotation;
    bd.allowSleep = def.sleepingAllowed && !body.sensor();
    bd.awake = def.awake;
    bd.enabled = def.active;
    bd.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    b2Body* solver = world_->CreateBody(&bd);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Element& e = body.elements_[i];
        b2FixtureDef fd;
        // CreateFixture copies the shape, so `shapes` need not outlive this call.
        fd.shape = &shapes[i].get();
        fd.density = e.density;
        fd.friction = e.friction;
        fd.restitution = e.bounce;
        fd.isSensor = e.sensor;
        fd.filter.categoryBits = e.filter.category;
        fd.filter.maskBits = e.filter.mask;
        fd.filter.groupIndex = e.filter.group;
        fd.userData.pointer = i;
        solver->CreateFixture(&fd);
    }
    body.body_ = solver;
    body.state_ = Body::State::Live;
    body.shownPosition_ = object.position();
    body.shownRotation_ = object.rotation();
    body.parentToWorld_ = chain;
    // Read back from the solver, since reconcile later compares these for exact equality.
    body.solvedPosition_ = {solver->GetPosition().x, solver->GetPosition().y};
    body.solvedAngle_ = solver->GetAngle();
    if (def.type == BodyType::Static) wakeOverlapping(*solver);
}

void PhysicsWorld::requestRemoval(Body& body) {
    switch (body.state_) {
        case Body::State::Removing:
        case Body::State::Ended: return;
        // A pending body has no solver body, so it can end even while the world is locked.
        case Body::State::Pending: destroy(body); return;
        case Body::State::Live: break;
    }
    if (locked()) {
        body.state_ = Body::State::Removing;
        // The reference stays valid in the queue because freeEnded only drops bodies whose state
        // is Ended.
        defer([this, &body] { destroy(body); });
    } else {
        destroy(body);
    }
}

void PhysicsWorld::destroy(Body& body) {
    if (body.state_ == Body::State::Ended) return;
    body.state_ = Body::State::Ended;  // from here on its own listener hears nothing
    dispatch_->forget(body);
    // Detached before the solver is called, so code reached from inside DestroyBody finds no
    // solver body here.
    b2Body* solver = std::exchange(body.body_, nullptr);
    body.lifetime_.end();
    if (!body.objectRemoved_ && body.object_->bodyLink() == &body) body.object_->setBodyLink(nullptr);
    // The solver ends the body's contacts and joints at once, from inside the call.
    if (solver) solverCall([&] { world_->DestroyBody(solver); });
}

void PhysicsWorld::retype(Body& body, BodyType type) {
    if (!body.body_) return;
    dispatch_->beginRetype();
    // The flag is set around this call alone, so that only ends caused by the change of type are
    // held for a new beginning.
    solverCall([&] { body.body_->SetType(toSolver(type)); });
    dispatch_->endRetype();
}

void PhysicsWorld::enable(Body& body, bool active) {
    if (!body.body_) return;
    solverCall([&] { body.body_->SetEnabled(active); });
    // Switching off can tell contact ends, and a listener may then remove the body and clear
    // `body_`. Testing `active` first avoids reading it in that case.
    if (active && body.body_->GetType() == b2_staticBody) wakeOverlapping(*body.body_);
}

Affine PhysicsWorld::parentToWorld(const DisplayObject& object) const {
    const Group* root = root_.get();
    Affine m;
    // Each outer transform goes on the left, so a point passes through the nearest group first.
    // Without a root, or outside it, the walk goes on to the topmost group.
    for (const Group* g = object.parent(); g && g != root; g = g->parent()) m = g->localTransform() * m;
    return m;
}

void PhysicsWorld::reconcile(Body& body, bool afterStep, const Group* root) {
    if (body.state_ != Body::State::Live) return;
    // Physics never moves a static body, so after a step only one that code moved needs a look.
    const bool moved = std::exchange(body.movedDuringStep_, false);
    if (afterStep && !moved && body.body_->GetType() == b2_staticBody) return;
    const DisplayObject& object = *body.object_;
    const Affine chain = object.parent() == root ? Affine{} : parentToWorld(object);
    // Compared with what was last shown, not with the solver, because a trip through metres and
    // radians may not return the same floats. A moved parent group counts as a move too.
    if (object.position() != body.shownPosition_ || object.rotation() != body.shownRotation_ ||
        !(chain == body.parentToWorld_)) {
        pushToSolver(body, chain);
        return;
    }
    const b2Vec2 p = body.body_->GetPosition();
    // A body the solver left where it was, such as a sleeping one, causes no write to its object.
    if (afterStep && (p.x != body.solvedPosition_.x || p.y != body.solvedPosition_.y ||
                      body.body_->GetAngle() != body.solvedAngle_)) {
        pullFromSolver(body, chain);
    }
}

void PhysicsWorld::pushToSolver(Body& body, const Affine& chain) {
    const DisplayObject& object = *body.object_;
    b2Body& solver = *body.body_;
    if (solver.GetType() == b2_staticBody) {
        // Nothing notices a static body move unless it is awake: neither what it leaves nor what
        // it comes over.
        for (b2ContactEdge* edge = solver.GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
    }
    // Moves the body at once and leaves its velocity as it was.
    solver.SetTransform(toMetres(chain.apply(object.position())),
                        toRadians(object.rotation() + angleOf(chain)));
    if (solver.GetType() == b2_staticBody) {
        wakeOverlapping(solver);
    } else {
        solver.SetAwake(true);
    }
    body.shownPosition_ = object.position();
    body.shownRotation_ = object.rotation();
    body.parentToWorld_ = chain;
    body.solvedPosition_ = {solver.GetPosition().x, solver.GetPosition().y};
    body.solvedAngle_ = solver.GetAngle();
}

void PhysicsWorld::pullFromSolver(Body& body, const Affine& chain) {
    DisplayObject& object = *body.object_;
    const b2Body& solver = *body.body_;
    const Vec2 at = toPoints(solver.GetPosition());
    const float angle = toDegrees(solver.GetAngle());
    syncing_ = true;
    // A body's object directly in the root skips the inverse. Otherwise the example in create runs
    // backwards: (4, 2) metres is (120, 60), which is (20, 10) in the group.
    if (isIdentity(chain)) {
        object.setPosition(at);
        object.setRotation(angle);
    } else {
        object.setPosition(chain.inverse().apply(at));
        object.setRotation(angle - angleOf(chain));
    }
    syncing_ = false;
    // Read from the object, so the next comparison is with exactly what it holds. `parentToWorld_`
    // needs no update, as reconcile comes here only when the chain is unchanged.
    body.shownPosition_ = object.position();
    body.shownRotation_ = object.rotation();
    body.solvedPosition_ = {solver.GetPosition().x, solver.GetPosition().y};
    body.solvedAngle_ = solver.GetAngle();
}

void PhysicsWorld::wakeOverlapping(b2Body& body) {
    // A disabled body has no boxes in the broad phase, and GetAABB below needs one.
    if (!body.IsEnabled()) return;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        Waker waker(*f);
        world_->QueryAABB(&waker, f->GetAABB(0));
    }
}

}  // namespace engine

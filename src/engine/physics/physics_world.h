#pragma once
// Rigid-body physics for display objects. Bodies live in the frame of the world group (the root):
// its own pan and zoom never reach them, the groups between it and an object do, and no scale ever
// resizes a body. Setting an object's position or rotation moves its body, static ones too; hiding
// it leaves the body working. After each step the objects follow their bodies.
//
// During a step (that is, inside contact handlers) removing, moving, re-typing or disabling a
// body, and making or removing a joint, wait for the end of the step. Removing a body, or its
// object, ends its contacts without a word to either party.
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/physics/body.h"
#include "engine/physics/body_def.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"

#include <functional>
#include <memory>
#include <vector>

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class ContactDispatch;
class Group;
struct SolverShape;

// Level design depends on these.
inline constexpr Vec2 kStandardGravity{0, 9.8f};  // metres per second squared, down
inline constexpr float kPhysicsStepSeconds = 1.f / 60;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A paused world keeps its bodies and stops only physics; stop() also ends every body.
    void start() { running_ = true; }
    void pause() { running_ = false; }
    void stop();
    bool running() const { return running_; }
    // One tick of physics; does nothing while paused. Called by the runtime once per tick.
    void step();
    // True inside a step, when structural changes wait for its end.
    bool stepping() const;

    // Bodies live in this group's frame; until there is one, in the stage's.
    void setRoot(Group& root);
    Group* root() const;
    void setGravity(Vec2 metresPerSecondSquared);
    Vec2 gravity() const;

    // Gives the object a body, which ends when the object is removed (hold a Ref<Body> beyond
    // that). Throws std::invalid_argument, saying why, when a shape is unusable, the object already
    // has a body or has been removed.
    Body& addBody(DisplayObject& object, const BodyDef& def = {});
    static Body* bodyOf(const DisplayObject& object);
    void removeBody(DisplayObject& object);
    int bodyCount() const;

    Joint& join(Body& a, Body& b, const PivotJoint& def);
    Joint& join(Body& a, Body& b, const WeldJoint& def);
    Joint& join(Body& a, Body& b, const RopeJoint& def);
    Joint& join(Body& a, Body& b, const DistanceJoint& def);
    int jointCount() const;

    Vec2 worldToStage(Vec2 worldPoint) const;

private:
    friend class Body;
    friend class Joint;
    friend class ContactDispatch;
    bool locked() const;
    // Runs a solver call that can end contacts, then tells those ends.
    template <class F>
    void solverCall(F&& call);
    void defer(std::function<void()> change);
    void flushDeferred();
    void freeEnded();
    void create(Body& body, const std::vector<SolverShape>& shapes);
    void destroy(Body& body);
    void requestRemoval(Body& body);
    void retype(Body& body, BodyType type);
    void enable(Body& body, bool active);
    Joint& addJoint(Joint::Kind kind, Body& a, Body& b, std::function<b2Joint*(b2Body&, b2Body&)> make);
    void destroy(Joint& joint);

    // Display and solver placements.
    Affine parentToWorld(const DisplayObject& object) const;
    void reconcile(Body& body, bool afterStep, const Group* root);
    void pushToSolver(Body& body, const Affine& parentToWorld);
    void pullFromSolver(Body& body, const Affine& parentToWorld);
    void wakeOverlapping(b2Body& body);

    std::unique_ptr<ContactDispatch> dispatch_;
    std::unique_ptr<b2World> world_;
    Ref<Group> root_;
    bool running_ = false;
    bool syncing_ = false;                       // the world itself is placing display objects
    int solverCalls_ = 0;                        // inside a solver call that can end contacts
    bool silent_ = false;                        // ending everything: nobody hears about it
    std::vector<std::unique_ptr<Body>> bodies_;  // creation order, which dispatch follows
    std::vector<std::unique_ptr<Joint>> joints_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine

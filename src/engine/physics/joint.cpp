/*
 * Makes joints and keeps each Joint handle in line with the solver joint behind it. A `join`
 * overload wraps its definition in a function that builds the solver joint, and addJoint runs it
 * at once or queues it for the end of the step. Until it has run, and again once the joint has
 * ended, `joint_` is null and the readings are zero. The handle stays in `joints_` after it ends,
 * until the next step frees it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cfloat>
#include <stdexcept>

namespace engine {

Joint::Joint(PhysicsWorld& world, Kind kind, Body& a, Body& b) : world_(world), kind_(kind), a_(a), b_(b) {}

void Joint::ended() {
    joint_ = nullptr;
    lifetime_.end();
}

void Joint::remove() {
    world_.destroy(*this);
}

float Joint::angle() const {
    // The kind test is what makes the cast below valid, since `joint_` is a plain b2Joint pointer.
    if (kind_ != Kind::Pivot || !joint_) return 0;
    return toDegrees(static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle());
}

float Joint::angularSpeed() const {
    if (kind_ != Kind::Pivot || !joint_) return 0;
    return toDegrees(static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed());
}

void Joint::setLimits(std::optional<AngleLimits> limits) {
    if (kind_ != Kind::Pivot) throw std::logic_error("only a pivot joint has angle limits");
    if (!joint_) return;
    auto* pivot = static_cast<b2RevoluteJoint*>(joint_);
    pivot->EnableLimit(limits.has_value());
    // The solver asserts that the lower limit is not above the upper one.
    if (limits) pivot->SetLimits(toRadians(limits->lower), toRadians(limits->upper));
}

void Joint::setMotor(std::optional<JointMotor> motor) {
    if (kind_ != Kind::Pivot) throw std::logic_error("only a pivot joint has a motor");
    if (!joint_) return;
    auto* pivot = static_cast<b2RevoluteJoint*>(joint_);
    pivot->EnableMotor(motor.has_value());
    if (motor) {
        pivot->SetMotorSpeed(toRadians(motor->speed));
        pivot->SetMaxMotorTorque(motor->maxTorque);
    }
}

float Joint::length() const {
    if (!joint_ || (kind_ != Kind::Rope && kind_ != Kind::Distance)) return 0;
    // Rope and distance joints are both built as b2DistanceJoint, so one cast serves them. A
    // current length of 2 metres reads as 60 points.
    return static_cast<b2DistanceJoint*>(joint_)->GetCurrentLength() * kPointsPerMetre;
}

Vec2 Joint::reactionForce() const {
    if (!joint_) return {};
    // The solver keeps the impulse of one step; multiplying by steps per second turns it into a
    // force. The step length has to be the one given to b2World::Step.
    const b2Vec2 f = joint_->GetReactionForce(1.f / kPhysicsStepSeconds);
    return {f.x, f.y};
}

Joint& PhysicsWorld::addJoint(Joint::Kind kind, Body& a, Body& b,
                              std::function<b2Joint*(b2Body&, b2Body&)> make) {
    if (&a == &b) throw std::invalid_argument("a joint needs two different bodies");
    joints_.push_back(std::make_unique<Joint>(*this, kind, a, b));
    Joint& joint = *joints_.back();
    // May run after the caller has gone on, so it looks the bodies up again through their Refs. If
    // either has ended, or the joint was removed while queued, the handle ends without a solver
    // joint being made.
    auto build = [this, &joint, make = std::move(make)] {
        Body* ba = joint.a_.get();
        Body* bb = joint.b_.get();
        if (joint.removing_ || !ba || !bb || !ba->body_ || !bb->body_) {
            joint.ended();
            return;
        }
        joint.joint_ = make(*ba->body_, *bb->body_);
        // ContactDispatch::SayGoodbye finds the handle through this pointer.
        joint.joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&joint);
    };
    // A body made in this step waits for the step's end, and so does a joint of it.
    if (locked() || a.state_ == Body::State::Pending || b.state_ == Body::State::Pending) {
        // The queue runs in order, so a body queued for creation before this joint has its solver
        // body by the time `build` looks for it.
        defer(std::move(build));
    } else {
        build();
    }
    return joint;
}

void PhysicsWorld::destroy(Joint& joint) {
    if (joint.removed() || joint.removing_) return;
    if (locked()) {
        joint.removing_ = true;
        defer([this, &joint] {
            // Cleared first, or the call below would return at its own `removing_` test and leave
            // the joint in place.
            joint.removing_ = false;
            destroy(joint);
        });
        return;
    }
    if (joint.joint_) world_->DestroyJoint(joint.joint_);
    // DestroyJoint does not call SayGoodbye, so the handle is ended here.
    joint.ended();
}

namespace {

template <class Def>
b2Joint* createJoint(b2World& world, Def& def, bool collideConnected) {
    def.collideConnected = collideConnected;
    return world.CreateJoint(&def);
}

}  // namespace

Joint& PhysicsWorld::join(Body& a, Body& b, const PivotJoint& def) {
    // `def` is captured by value because the build may be queued past the life of the caller's
    // definition.
    return addJoint(Joint::Kind::Pivot, a, b, [this, def](b2Body& ba, b2Body& bb) {
        b2RevoluteJointDef d;
        // Takes the bodies' angles at this moment as zero for limits and readings. Joined at 10
        // and 40 degrees, the pair reads 0; with the second body at 55 it reads 15.
        d.Initialize(&ba, &bb, toMetres(def.anchor));
        if (def.limits) {
            d.enableLimit = true;
            d.lowerAngle = toRadians(def.limits->lower);
            d.upperAngle = toRadians(def.limits->upper);
        }
        if (def.motor) {
            d.enableMotor = true;
            d.motorSpeed = toRadians(def.motor->speed);
            d.maxMotorTorque = def.motor->maxTorque;
        }
        return createJoint(*world_, d, def.collideConnected);
    });
}

Joint& PhysicsWorld::join(Body& a, Body& b, const WeldJoint& def) {
    return addJoint(Joint::Kind::Weld, a, b, [this, def](b2Body& ba, b2Body& bb) {
        b2WeldJointDef d;
        d.Initialize(&ba, &bb, toMetres(def.anchor));
        // Stiffness and damping stay 0 without a frequency, which the solver treats as a rigid
        // weld.
        if (def.frequency > 0)
            b2AngularStiffness(d.stiffness, d.damping, def.frequency, def.dampingRatio, &ba, &bb);
        return createJoint(*world_, d, def.collideConnected);
    });
}

// A rope holds its ends no further apart than its length and lets them come together freely.
Joint& PhysicsWorld::join(Body& a, Body& b, const RopeJoint& def) {
    return addJoint(Joint::Kind::Rope, a, b, [this, def](b2Body& ba, b2Body& bb) {
        b2DistanceJointDef d;
        d.Initialize(&ba, &bb, toMetres(def.anchorA), toMetres(def.anchorB));
        if (def.maxLength) d.length = toMetres(*def.maxLength);
        d.maxLength = d.length;
        // Initialize sets both bounds to the measured distance, which would make a rigid rod. With
        // `maxLength` 90 the range becomes 0 to 3 metres.
        d.minLength = 0;
        d.stiffness = 0;
        d.damping = 0;
        return createJoint(*world_, d, def.collideConnected);
    });
}

Joint& PhysicsWorld::join(Body& a, Body& b, const DistanceJoint& def) {
    return addJoint(Joint::Kind::Distance, a, b, [this, def](b2Body& ba, b2Body& bb) {
        b2DistanceJointDef d;
        d.Initialize(&ba, &bb, toMetres(def.anchorA), toMetres(def.anchorB));
        if (def.length) d.length = d.minLength = d.maxLength = toMetres(*def.length);
        if (def.frequency > 0) {
            b2LinearStiffness(d.stiffness, d.damping, def.frequency, def.dampingRatio, &ba, &bb);
            // The solver applies the spring only when the bounds differ. A `length` of 60 stays
            // the rest length, 2 metres, while the range opens around it.
            d.minLength = 0;
            d.maxLength = FLT_MAX;
        }
        return createJoint(*world_, d, def.collideConnected);
    });
}

int PhysicsWorld::jointCount() const {
    return static_cast<int>(
        std::count_if(joints_.begin(), joints_.end(), [](const auto& j) { return !j->removed(); }));
}

}  // namespace engine

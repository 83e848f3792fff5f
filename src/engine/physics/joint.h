#pragma once
// Joints between two bodies, made by PhysicsWorld::join. Anchors are in the world group's points,
// angles in degrees clockwise. A joint ends with either of its bodies, or when removed; hold a
// Ref<Joint> to find out.
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"

#include <optional>

class b2Joint;

namespace engine {

class Body;
class PhysicsWorld;

struct AngleLimits {
    float lower = 0;  // degrees, of the second body relative to the first since joining
    float upper = 0;
};

struct JointMotor {
    float speed = 0;      // degrees per second, clockwise
    float maxTorque = 0;  // newton-metres
};

// The two bodies turn about one shared point.
struct PivotJoint {
    Vec2 anchor{};
    std::optional<AngleLimits> limits{};
    std::optional<JointMotor> motor{};
    bool collideConnected = false;
};

// The two bodies hold together at `anchor`; a frequency above 0 makes the hold springy.
struct WeldJoint {
    Vec2 anchor{};
    float frequency = 0;  // hertz
    float dampingRatio = 0;
    bool collideConnected = false;
};

// The anchors stay no further apart than `maxLength` (their distance when joined, unless given)
// and may come as close as they like.
struct RopeJoint {
    Vec2 anchorA{};
    Vec2 anchorB{};
    std::optional<float> maxLength{};
    bool collideConnected = false;
};

// The anchors keep their distance (`length`, or their distance when joined); a frequency above 0
// makes it a spring of that rest length.
struct DistanceJoint {
    Vec2 anchorA{};
    Vec2 anchorB{};
    std::optional<float> length{};
    float frequency = 0;  // hertz
    float dampingRatio = 0;
    bool collideConnected = false;
};

class Joint {
public:
    enum class Kind { Pivot, Weld, Rope, Distance };

    Joint(PhysicsWorld& world, Kind kind, Body& a, Body& b);  // use PhysicsWorld::join
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    Kind kind() const { return kind_; }
    bool removed() const { return !lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }
    // At the end of the step when called during one.
    void remove();

    // Pivot joints: the turn of the second body relative to the first since joining, its speed,
    // and the limits and motor, which may change at any time.
    float angle() const;
    float angularSpeed() const;  // degrees per second
    void setLimits(std::optional<AngleLimits> limits);
    void setMotor(std::optional<JointMotor> motor);
    // Rope and distance joints: how far apart the anchors are now, in points.
    float length() const;
    // What the joint exerts on the second body to hold it, in newtons.
    Vec2 reactionForce() const;

private:
    friend class PhysicsWorld;
    friend class ContactDispatch;
    void ended();

    PhysicsWorld& world_;
    Kind kind_;
    Ref<Body> a_;
    Ref<Body> b_;
    b2Joint* joint_ = nullptr;
    bool removing_ = false;
    Lifetime lifetime_;
};

}  // namespace engine

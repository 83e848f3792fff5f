#pragma once
// A display object's rigid body, made by PhysicsWorld::addBody. The world owns it and ends it when
// its object is removed. Positions are in the world group's points, velocities in points per
// second, spin in degrees per second clockwise, forces in newtons. Velocity changes apply at once;
// changes of type, activity, filter or fixed rotation made during a step wait for its end, and a
// force applied during a step acts in the next one.
#include "engine/base/lifetime.h"
#include "engine/display/display_object.h"
#include "engine/physics/body_def.h"
#include "engine/physics/contact.h"

#include <concepts>
#include <functional>

class b2Body;

namespace engine {

class PhysicsWorld;

class Body final : public BodyLink {
public:
    Body(PhysicsWorld& world, DisplayObject& object, BodyDef def);  // use PhysicsWorld::addBody
    ~Body() override = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // Empty once the body has ended, or its object has been removed.
    DisplayObject* object() const { return objectRemoved_ ? nullptr : object_; }
    bool removed() const;
    const Lifetime& lifetime() const { return lifetime_; }
    // Ends the body alone; the object stays. At the end of the step when called during one.
    void remove();

    BodyType type() const;
    void setType(BodyType type);
    bool active() const;
    void setActive(bool active);  // an inactive body neither moves nor touches anything
    bool awake() const;
    void setAwake(bool awake);
    bool sensor() const;  // any element is a sensor
    void setSensor(bool sensor);
    void setSensor(int element, bool sensor);
    int elementCount() const { return static_cast<int>(elements_.size()); }
    void setFilter(CollisionFilter filter);  // every element
    bool bullet() const;
    void setBullet(bool bullet);
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);
    float gravityScale() const;
    void setGravityScale(float scale);
    float linearDamping() const;
    void setLinearDamping(float damping);
    float angularDamping() const;
    void setAngularDamping(float damping);
    float mass() const;  // kilograms

    Vec2 position() const;  // the object's origin, in the world group's points
    float rotation() const;
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 pointsPerSecond);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force acts for one step, at the centre of mass unless a world point is given.
    void applyForce(Vec2 newtons);
    void applyForce(Vec2 newtons, Vec2 worldPoint);
    void applyTorque(float newtonMetres);
    // An impulse changes the velocity at once.
    void applyLinearImpulse(Vec2 newtonSeconds);
    void applyLinearImpulse(Vec2 newtonSeconds, Vec2 worldPoint);

    // Who hears this body's contacts: its own object if that is a ContactListener, unless told
    // otherwise (a group that listens for all its pieces, say). Nobody hears them after clearListener.
    template <class T>
    requires std::derived_from<T, DisplayObject> && std::derived_from<T, ContactListener>
    void setListener(T& listener) {
        listener_ = &listener;
        listenerLife_ = Ref<DisplayObject>(listener);
    }
    void clearListener() {
        listener_ = nullptr;
        listenerLife_.reset();
    }
    ContactListener* listener() const { return listenerLife_ ? listener_ : nullptr; }

    void displayMoved() override;
    void displayRemoved() override;

private:
    friend class PhysicsWorld;
    friend class ContactDispatch;
    friend class Joint;
    enum class State { Pending, Live, Removing, Ended };

    // Now means as soon as the solver's body exists; AfterStep waits, too, for a running step.
    enum class Timing { Now, AfterStep };
    void change(std::function<void(b2Body&)> change, Timing timing);
    void updateSleeping();

    PhysicsWorld& world_;
    // An object tells its body when it is removed or freed, so this knows exactly; a removed
    // object stays readable through the tick that removed it.
    DisplayObject* object_;
    bool objectRemoved_ = false;
    b2Body* body_ = nullptr;
    State state_ = State::Pending;
    BodyDef def_;  // what the body reads as until the solver's body exists
    std::vector<Element> elements_;
    Lifetime lifetime_;
    ContactListener* listener_ = nullptr;
    Ref<DisplayObject> listenerLife_;

    // Where the display and the solver last agreed, to tell a move by code from one by physics.
    Vec2 shownPosition_;
    float shownRotation_ = 0;
    Affine parentToWorld_;
    Vec2 solvedPosition_;  // metres
    float solvedAngle_ = 0;
    bool movedDuringStep_ = false;
};

}  // namespace engine

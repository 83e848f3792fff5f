#pragma once
// Contacts as game objects hear them. Each contact is told to the listeners of both bodies, first
// one then the other, and both hear it even when the first removes the second. The objects and
// bodies named here are valid for the duration of the call; keep a Ref to hold on to one.
#include "engine/base/geometry.h"

namespace engine {

class Body;
class DisplayObject;

enum class ContactPhase { Began, Ended };

struct Contact {
    ContactPhase phase;
    DisplayObject& self;  // the object of the body whose listener hears this
    DisplayObject& other;
    Body& selfBody;
    Body& otherBody;
    int selfElement;  // index of the touching element in each body's definition
    int otherElement;
    Vec2 point;       // where they touch, in stage points
    Vec2 worldPoint;  // the same, in the world group's points

    bool began() const { return phase == ContactPhase::Began; }
    bool ended() const { return phase == ContactPhase::Ended; }
};

// Before the solver resolves a touching contact, each step while it lasts and the bodies are awake
// (not for sensors). Its phase reads Began, as does a PostContact's.
struct PreContact : Contact {
    explicit PreContact(const Contact& contact) : Contact(contact) {}
    // Lets the bodies pass through each other for this step; the contact itself goes on.
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

// After the solver has resolved a contact (not for sensors), with what it took to keep them apart.
struct PostContact : Contact {
    float force;     // the largest normal impulse of the step, newton-seconds
    float friction;  // the largest tangential impulse
};

// Implemented by whatever reacts to contacts: by default a body's own display object, when it is
// a ContactListener; otherwise whatever the body was told to report to (see Body::setListener).
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void collision(const Contact& contact) { (void)contact; }
    virtual void preCollision(PreContact& contact) { (void)contact; }
    virtual void postCollision(const PostContact& contact) { (void)contact; }
};

}  // namespace engine

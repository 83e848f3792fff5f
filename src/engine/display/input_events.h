#pragma once
// Touch and tap events as display objects receive them. Positions are in stage points.
#include "engine/base/geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Whoever routes touches. A handler asks it, through the event, to send the rest of a touch to
// one object whatever lies under the finger.
class TouchRouter {
public:
    virtual void setFocus(DisplayObject* object, int touchId) = 0;

protected:
    ~TouchRouter() = default;
};

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;                       // one per finger; the mouse is finger 0
    Vec2 position;                    // where the finger is now
    Vec2 start;                       // where it went down
    DisplayObject* target = nullptr;  // the object being asked
    bool focused = false;             // delivered because the target holds this touch's focus
    TouchRouter* router = nullptr;

    // Sends the rest of this touch to `object`, also one that is not under the finger; nullptr
    // gives it back to hit-testing.
    void setFocus(DisplayObject* object) const {
        if (router) router->setFocus(object, id);
    }
};

struct TapEvent {
    Vec2 position;
    int numTaps = 1;  // 2 for a second tap within 300 ms
    DisplayObject* target = nullptr;
};

}  // namespace engine

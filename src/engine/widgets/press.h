#pragma once
// One press on a widget, as buttons and switches follow it: the widget holds the touch's focus
// while the finger is down, and the press is cancelled once the finger slides off it.
#include "engine/display/display_object.h"
#include "engine/display/input_events.h"

namespace engine {

class PressTracker {
public:
    enum class Step { Ignored, Began, Moved, Released, Cancelled };

    // `inside`: whether the finger is on the widget now.
    Step follow(DisplayObject& widget, TouchEvent& e, bool inside);
    // Gives up a press in progress, as when another widget takes the touch over.
    void abandon() { pressed_ = false; }
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

// Whether a stage point lies on an object's shape, shown or not.
bool covers(const DisplayObject& object, Vec2 stagePoint);

}  // namespace engine

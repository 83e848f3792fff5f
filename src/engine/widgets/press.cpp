/*
 * Turns the phases of one touch into the steps of a press, holding the focus from Began until the
 * press ends.
 */
#include "engine/widgets/press.h"

namespace engine {

PressTracker::Step PressTracker::follow(DisplayObject& widget, TouchEvent& e, bool inside) {
    if (e.phase == TouchPhase::Began) {
        pressed_ = true;
        e.setFocus(&widget);
        return Step::Began;
    }
    if (!pressed_) return Step::Ignored;  // a finger that went down elsewhere
    if (e.phase == TouchPhase::Moved && inside) return Step::Moved;
    // Reached by a move off the widget, an end or a cancel; only an end inside counts as a
    // release.
    pressed_ = false;
    e.setFocus(nullptr);
    return e.phase == TouchPhase::Ended && inside ? Step::Released : Step::Cancelled;
}

bool covers(const DisplayObject& object, Vec2 stagePoint) {
    return object.hitTest(object.contentToLocal(stagePoint));
}

}  // namespace engine

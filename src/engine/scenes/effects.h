#pragma once
// What each scene effect does to the views it moves: where the incoming view starts and where
// the outgoing one ends. A pose is reached by a linear transition from the view's resting pose
// (no offset, opaque, full size); scaling is about the stage's centre.
#include "engine/display/transitions.h"
#include "engine/scenes/scene.h"

namespace engine {

struct ViewPose {
    Vec2 offset;
    float alpha = 1;
    float scale = 1;
};

struct EffectMotion {
    bool sequential = false;  // the old view leaves before the new one comes
    ViewPose incomingFrom;
    ViewPose outgoingTo;
    bool outgoingOnTop = false;  // the old view is drawn over the new one
};

EffectMotion motionOf(Effect effect, Vec2 stageSize);
// Where an overlay goes when hidden with `effect`: back where it came from, or away.
ViewPose overlayExitPose(Effect effect, Vec2 stageSize);

void place(DisplayObject& view, const ViewPose& pose, Vec2 stageSize);
TransitionSpec towards(const ViewPose& pose, Vec2 stageSize, Millis time);

}  // namespace engine

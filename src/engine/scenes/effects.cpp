/*
 * Maps each effect to start and end poses, and poses to the position, scale and alpha of a view.
 * place() sets a pose at once and towards() describes the transition to it. Both go through
 * placement(), so a view put at a pose lands exactly where a transition to it would end.
 */
#include "engine/scenes/effects.h"

namespace engine {

namespace {

// Zero would make the view's transform singular.
constexpr float kVanished = 0.01f;

ViewPose shifted(float x, float y) {
    return {{x, y}, 1, 1};
}
ViewPose faded() {
    return {{}, 0, 1};
}

// Scaling shrinks a view towards its position, so the position moves in by half of what is lost to
// keep the centre still. On a 480 by 320 stage, scale 0.5 with no offset gives (120, 80).
Vec2 placement(const ViewPose& pose, Vec2 stageSize) {
    return pose.offset + stageSize * (0.5f * (1 - pose.scale));
}

}  // namespace

EffectMotion motionOf(Effect effect, Vec2 stage) {
    const ViewPose rest;
    const float w = stage.x, h = stage.y;
    switch (effect) {
        case Effect::None: return {};
        case Effect::Fade: return {true, faded(), faded(), false};
        case Effect::CrossFade: return {false, faded(), faded(), false};
        case Effect::SlideLeft: return {false, shifted(w, 0), shifted(-w, 0), false};
        case Effect::SlideRight: return {false, shifted(-w, 0), shifted(w, 0), false};
        case Effect::SlideUp: return {false, shifted(0, h), shifted(0, -h), false};
        case Effect::SlideDown: return {false, shifted(0, -h), shifted(0, h), false};
        // The From effects leave the outgoing view at rest; only the new one moves, over it.
        case Effect::FromLeft: return {false, shifted(-w, 0), rest, false};
        case Effect::FromRight: return {false, shifted(w, 0), rest, false};
        case Effect::FromTop: return {false, shifted(0, -h), rest, false};
        case Effect::FromBottom: return {false, shifted(0, h), rest, false};
        // The new view is already at rest at full size, so the old one must be on top for its
        // shrinking to show.
        case Effect::ZoomOut: return {false, rest, ViewPose{{}, 0, kVanished}, true};
        case Effect::ZoomIn: return {false, ViewPose{{}, 1, kVanished}, rest, false};
    }
    return {};
}

ViewPose overlayExitPose(Effect effect, Vec2 stage) {
    const EffectMotion m = motionOf(effect, stage);
    switch (effect) {
        // For these effects outgoingTo is the resting pose and would move nothing, so the overlay
        // retraces its entry: FromTop on a stage 320 high leaves to (0, -320).
        case Effect::FromLeft:
        case Effect::FromRight:
        case Effect::FromTop:
        case Effect::FromBottom:
        case Effect::ZoomIn: return m.incomingFrom;
        default: return m.outgoingTo;
    }
}

void place(DisplayObject& view, const ViewPose& pose, Vec2 stageSize) {
    view.setPosition(placement(pose, stageSize));
    view.setScale(pose.scale);
    view.setAlpha(pose.alpha);
}

TransitionSpec towards(const ViewPose& pose, Vec2 stageSize, Millis time) {
    const Vec2 p = placement(pose, stageSize);
    TransitionSpec motion;
    motion.x = p.x;
    motion.y = p.y;
    motion.xScale = pose.scale;
    motion.yScale = pose.scale;
    motion.alpha = pose.alpha;
    motion.time = time;
    return motion;
}

}  // namespace engine

#include "engine/scenes/effects.h"

namespace engine {

namespace {

// Zero would make the view's transform singular.
constexpr float kVanished = 0.01f;

Vec2 placement(const ViewPose& pose, Vec2 stageSize) {
    return pose.offset + stageSize * (0.5f * (1 - pose.scale));
}

}  // namespace

EffectMotion motionOf(Effect effect, Vec2 stage) {
    const ViewPose rest;
    const float w = stage.x, h = stage.y;
    switch (effect) {
        case Effect::None: return {};
        case Effect::Fade: return {true, {.alpha = 0}, {.alpha = 0}, false};
        case Effect::CrossFade: return {false, {.alpha = 0}, {.alpha = 0}, false};
        case Effect::SlideLeft: return {false, {.offset = {w, 0}}, {.offset = {-w, 0}}, false};
        case Effect::SlideRight: return {false, {.offset = {-w, 0}}, {.offset = {w, 0}}, false};
        case Effect::SlideUp: return {false, {.offset = {0, h}}, {.offset = {0, -h}}, false};
        case Effect::SlideDown: return {false, {.offset = {0, -h}}, {.offset = {0, h}}, false};
        case Effect::FromLeft: return {false, {.offset = {-w, 0}}, rest, false};
        case Effect::FromRight: return {false, {.offset = {w, 0}}, rest, false};
        case Effect::FromTop: return {false, {.offset = {0, -h}}, rest, false};
        case Effect::FromBottom: return {false, {.offset = {0, h}}, rest, false};
        case Effect::ZoomOut: return {false, rest, {.alpha = 0, .scale = kVanished}, true};
        case Effect::ZoomIn: return {false, {.scale = kVanished}, rest, false};
    }
    return {};
}

ViewPose overlayExitPose(Effect effect, Vec2 stage) {
    const EffectMotion m = motionOf(effect, stage);
    switch (effect) {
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
    TransitionSpec spec;
    spec.x = p.x;
    spec.y = p.y;
    spec.xScale = pose.scale;
    spec.yScale = pose.scale;
    spec.alpha = pose.alpha;
    spec.time = time;
    return spec;
}

}  // namespace engine

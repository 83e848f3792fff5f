/*
 * Slides the world group sideways within the background's width, at once or as a pan. A single
 * handle holds the running pan, and each new move cancels it first, so two movements never pull at
 * the group together.
 */
#include "launcher/camera.h"

#include "core/game.h"
#include "engine/display/group.h"
#include "world/attempt.h"

#include <algorithm>

namespace gw {

namespace {
constexpr float kStageWidth = 480;
}

Camera::Camera(Attempt& attempt, engine::Group& world, const engine::DisplayObject& background)
    : attempt_(attempt), world_(world), background_(background) {}

// The bounds move with the world: at x -100 with the background's left edge at -340, the answer is
// 240.
float Camera::leftEdgeX() const {
    return world_.x() - background_.contentBounds().x;
}

float Camera::rightEdgeX() const {
    return world_.x() + (kStageWidth - background_.contentBounds().right());
}

float Camera::x() const {
    return world_.x();
}

void Camera::moveTo(float x) {
    stop();
    // The right edge's x is the smaller: the background is wider than the stage.
    world_.setX(std::clamp(x, rightEdgeX(), leftEdgeX()));
}

// Unlike moveTo(), this does not clamp `x`, so the caller passes a place between the edges.
engine::TransitionHandle Camera::panTo(float x, engine::Millis time, std::function<void()> done) {
    stop();
    pan_ = attempt_.game.runtime.transitions().to(world_, {.x = x, .time = time}, attempt_.lifetime());
    if (done) pan_.then(std::move(done));
    return pan_;
}

engine::TransitionHandle Camera::panToLeftEdge(engine::Millis time, std::function<void()> done) {
    return panTo(leftEdgeX(), time, std::move(done));
}

engine::TransitionHandle Camera::panToRightEdge(engine::Millis time, std::function<void()> done) {
    return panTo(rightEdgeX(), time, std::move(done));
}

void Camera::stop() {
    pan_.cancel();
}

}  // namespace gw

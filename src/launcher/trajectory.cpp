/*
 * Computes the dots of the aiming preview from closed formulas. calcTrajectoryPoints first sets
 * the drag from the angle, then samples positionAtTime up to the flight time, so positionAtTime on
 * its own uses whatever drag the last call left.
 */
#include "launcher/trajectory.h"

#include <cmath>

namespace gw {

namespace {
constexpr float kDragPerDegree = 0.07f;
constexpr float kVerticalVelocityScale = 19;
}  // namespace

// Ignores drag. Speed 49 at 30 degrees rises at 24.5, so the flight time is 5 and the height
// 30.625.
RangeHeightTime TrajectoryLib::totalRangeHeightFlightTime(float speed, float angle) {
    const float a = engine::toRadians(angle);
    const float rise = speed * std::sin(a);
    return {.range = speed * speed * std::sin(2 * a) / kGravity,
            .height = rise * rise / (2 * kGravity),
            .flightTime = 2 * rise / kGravity};
}

TrajectoryPoint TrajectoryLib::positionAtTime(float speed, float angle, float t) const {
    const float a = engine::toRadians(angle);
    const float vx = speed * std::cos(a) - drag_ * t;
    const float rise = speed * std::sin(a);
    return {.x = vx * t,
            .y = rise * t - kGravity * t * t / 2,
            .time = t,
            .velocityx = vx,
            .velocityy = kVerticalVelocityScale * (rise - kGravity * t)};
}

Trajectory TrajectoryLib::calcTrajectoryPoints(float speed, float angle, float step, float multiplier) {
    // At 45 degrees this is -3.15; subtracting a negative drag makes vx grow with t.
    drag_ = (angle - 90) * kDragPerDegree;
    Trajectory result{.points = {}, .shape = totalRangeHeightFlightTime(speed, angle)};
    // A downward angle gives a negative flight time, hence the absolute value.
    const float end = std::abs(result.shape.flightTime * multiplier);
    // With a step of 0, t would never pass the end and the loop would not finish.
    if (step <= 0) step = 0.1f;
    // Counted, not summed, so that no rounding drifts the last point past the end.
    for (int n = 0;; ++n) {
        const float t = static_cast<float>(n) * step;
        if (t > end) break;
        result.points.push_back(positionAtTime(speed, angle, t));
    }
    return result;
}

float distancePoints(const std::optional<engine::Vec2>& a, const std::optional<engine::Vec2>& b) {
    if (!a || !b) return 0;
    return (*b - *a).length();
}

DotColour previewColour(float spacing) {
    using engine::Color;
    // The bounds belong to the next colour: exactly 15 is already yellow, exactly 20 red.
    if (spacing < 15) return {Color::rgb255(15, 194, 6), Color::rgb255(3, 29, 2)};
    if (spacing < 20) return {Color::rgb255(255, 241, 0), Color::rgb255(33, 33, 2)};
    return {Color::rgb255(155, 0, 0), Color::rgb255(52, 4, 4)};
}

}  // namespace gw

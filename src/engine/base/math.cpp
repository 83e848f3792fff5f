/*
 * Evaluates Bezier curves by repeated interpolation, and turns vectors into angles in degrees.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <vector>

namespace engine {

Vec2 bezierPoint(std::span<const Vec2> controlPoints, float t) {
    if (controlPoints.empty()) return {};
    // De Casteljau: stable for any degree, and exact at both ends.
    std::vector<Vec2> p(controlPoints.begin(), controlPoints.end());
    // Each round blends neighbours and leaves one point fewer: 0, 10, 20 at t = 0.5 become 5, 15,
    // then 10.
    for (std::size_t n = p.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i) p[i] = p[i] + (p[i + 1] - p[i]) * t;
    return p[0];
}

std::function<Vec2(float)> bezierCurve(std::span<const float> xs, std::span<const float> ys) {
    const std::size_t n = std::min(xs.size(), ys.size());
    std::vector<Vec2> points(n);
    for (std::size_t i = 0; i < n; ++i) points[i] = {xs[i], ys[i]};
    // The closure owns its points, so it may outlive both spans.
    return [points = std::move(points)](float t) { return bezierPoint(points, t); };
}

float vectorAngle(Vec2 v) {
    if (v.x == 0 && v.y == 0) return 0;
    return toDegrees(std::atan2(v.y, v.x));
}

}  // namespace engine

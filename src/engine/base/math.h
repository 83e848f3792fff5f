#pragma once
// Curves and vector helpers. Angles are in degrees, clockwise from the positive x axis, with y
// growing downwards, as the two-argument arctangent gives them in stage points.
#include "engine/base/geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

// The Bezier curve with these control points (x and y listed apart): t = 0 gives the first point,
// t = 1 the last, and two points give the straight segment. Lists of unequal length use the shorter;
// an empty list gives the origin everywhere.
std::function<Vec2(float)> bezierCurve(std::span<const float> xs, std::span<const float> ys);
// The same curve evaluated once, without building a function.
Vec2 bezierPoint(std::span<const Vec2> controlPoints, float t);

inline float vectorLength(Vec2 v) {
    return v.length();
}
float vectorAngle(Vec2 v);  // 0 for the zero vector
inline float distance(Vec2 from, Vec2 to) {
    return (to - from).length();
}
inline float angleBetween(Vec2 from, Vec2 to) {
    return vectorAngle(to - from);
}

// a + b, held at the limits of int rather than overflowing: balances and counts come from files
// that may hold any int. Any two ints, or their difference, fit the arguments.
constexpr int addCapped(std::int64_t a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

}  // namespace engine

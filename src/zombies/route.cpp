/*
 * Measures the sides of a closed route once, when it is built, and moves walkers along them by a
 * fraction of the current side.
 */
#include "zombies/route.h"

#include <cmath>
#include <numbers>

namespace gw {

Route::Route(std::vector<engine::Vec2> corners) : corners_(std::move(corners)) {
    for (int i = 0; i < sides(); ++i) lengths_.push_back((end(i) - start(i)).length());
}

engine::Vec2 Route::point(int side, float fraction) const {
    const engine::Vec2 a = start(side), b = end(side);
    return a + (b - a) * fraction;
}

float Route::heading(int side) const {
    const engine::Vec2 d = end(side) - start(side);
    return std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
}

bool RouteWalker::step(const Route& route) {
    if (route.sides() == 0) return false;
    const float length = route.length(side);
    // A side of no length is crossed at once.
    fraction = length > 0 ? fraction + 1 / length : 2;
    // On a side of length 40 a step adds 0.025, so the fortieth brings 0.001 to 1.001 and turns
    // the corner.
    if (fraction <= 1) return false;
    fraction = kRestart;
    side = (side + 1) % route.sides();
    return true;
}

}  // namespace gw

#pragma once
// A closed route of straight sides from corner to corner and back to the first, and a walker
// that moves along it one point a tick: what a boss and the riders of a moving path follow.
#include "engine/base/geometry.h"

#include <vector>

namespace gw {

class Route {
public:
    explicit Route(std::vector<engine::Vec2> corners);

    int sides() const { return static_cast<int>(corners_.size()); }
    float length(int side) const { return lengths_[static_cast<std::size_t>(side)]; }
    engine::Vec2 start(int side) const { return corners_[static_cast<std::size_t>(side)]; }
    engine::Vec2 end(int side) const { return corners_[static_cast<std::size_t>((side + 1) % sides())]; }
    // The point at `fraction` of the way along `side`.
    engine::Vec2 point(int side, float fraction) const;
    // The heading of `side`, degrees clockwise from the x axis.
    float heading(int side) const;

private:
    std::vector<engine::Vec2> corners_;
    std::vector<float> lengths_;
};

// A place on a route that moves one point along it at each step.
struct RouteWalker {
    static constexpr float kRestart = 0.001f;  // where a side is taken up again after a corner
    int side = 0;
    float fraction = kRestart;

    // One point on; true when it turned a corner onto the next side.
    bool step(const Route& route);
    engine::Vec2 at(const Route& route) const { return route.point(side, fraction); }
};

}  // namespace gw

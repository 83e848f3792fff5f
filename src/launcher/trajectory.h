#pragma once
// The trajectory preview's arithmetic: a projectile under gravity 9.8 with a horizontal drag that
// depends on the launch angle. It is a drawing aid in its own units; the fired saw follows the
// physics, and the two need not agree.
#include "engine/base/geometry.h"

#include <optional>
#include <vector>

namespace gw {

struct TrajectoryPoint {
    float x = 0, y = 0;  // from the launch point, y upwards
    float time = 0;
    float velocityx = 0, velocityy = 0;
};

struct RangeHeightTime {
    float range = 0, height = 0, flightTime = 0;
};

struct Trajectory {
    std::vector<TrajectoryPoint> points;
    RangeHeightTime shape;
};

class TrajectoryLib {
public:
    static constexpr float kGravity = 9.8f;

    // Speed, angle in degrees (up positive), the time step between points and how far past the
    // flight time the points go.
    Trajectory calcTrajectoryPoints(float speed, float angle, float step = 0.1f, float multiplier = 1);
    static RangeHeightTime totalRangeHeightFlightTime(float speed, float angle);
    TrajectoryPoint positionAtTime(float speed, float angle, float t) const;
    float drag() const { return drag_; }

private:
    float drag_ = -1.8f;  // replaced by every calcTrajectoryPoints
};

// The distance between two points, 0 when either is missing.
float distancePoints(const std::optional<engine::Vec2>& a, const std::optional<engine::Vec2>& b);

// The preview's dot colours, by the spacing of its first two points.
struct DotColour {
    engine::Color fill, outline;
};
DotColour previewColour(float spacing);

}  // namespace gw

#pragma once
// The solver works in metres, radians and kilograms with y down, like the stage; the game in
// points and degrees clockwise. A positive solver angle turns clockwise on screen.
#include "engine/base/geometry.h"
#include "engine/physics/body_def.h"

#include <box2d/b2_math.h>

#include <cmath>

namespace engine {

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline Vec2 toPoints(b2Vec2 metres) {
    return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre};
}
inline float toMetres(float points) {
    return points / kPointsPerMetre;
}

// The turn, in degrees, that a transform gives to what it carries.
inline float angleOf(const Affine& m) {
    return m.b == 0 && m.a > 0 ? 0 : toDegrees(std::atan2(m.b, m.a));
}

}  // namespace engine

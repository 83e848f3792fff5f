/*
 * Builds and combines 2D transforms in which x becomes a * x + c * y + tx and y becomes b * x + d
 * * y + ty.
 */
#include "engine/base/geometry.h"

namespace engine {

Affine Affine::rotationDegrees(float degrees) {
    const float r = toRadians(degrees);
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// A point is scaled first, then rotated, then moved to position.
Affine Affine::compose(Vec2 position, float rotationDegrees, float xScale, float yScale) {
    const float r = toRadians(rotationDegrees);
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, position.x, position.y};
}

// The right-hand transform acts first: its offset passes through this one's matrix.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as one with a zero scale, has no inverse; a
    // default Affine avoids dividing by zero.
    if (det == 0) return {};
    const float id = 1 / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

}  // namespace engine

/*
 * Turns a body's shape, given in points, into a Box2D circle or polygon in metres. solverShape()
 * picks the branch: a box, or an object without a shape of its own, becomes four corners, and
 * these take the same way as a polygon's vertices, through checkPolygon() and only then into
 * b2PolygonShape::Set(). Unusable input leaves as std::invalid_argument; vertices off the hull are
 * no error and are merely listed in insideHull.
 */
#include "engine/physics/shapes.h"

#include "engine/physics/units.h"

#include <box2d/b2_common.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

// The solver welds vertices closer than this and aborts when fewer than three remain.
constexpr float kWeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

// The convex hull by gift wrapping, with the same arithmetic as the solver's own, so that a
// polygon accepted here is one that the solver accepts.
std::vector<int> giftWrap(const std::vector<b2Vec2>& ps) {
    // Needs at least one point. The walk starts at the rightmost point, the one with the smallest
    // y if several tie, because that point is certain to be a corner of the hull.
    const int n = static_cast<int>(ps.size());
    int i0 = 0;
    for (int i = 1; i < n; ++i) {
        if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
    }
    std::vector<int> hull;
    int ih = i0;
    // The cap ends the walk after n + 1 entries even if rounding keeps it from coming back to i0.
    while (static_cast<int>(hull.size()) <= n) {
        hull.push_back(ih);
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = ps[ie] - ps[ih];
            b2Vec2 v = ps[j] - ps[ih];
            float c = b2Cross(r, v);
            // A negative cross product puts j outside the edge to the current candidate. On a tie
            // the farther point wins, so points along an edge drop out: (0,0), (2,0), (2,2),
            // (0,2), (1,0) gives the hull 1, 2, 3, 0, without index 4.
            if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
        }
        ih = ie;
        if (ie == i0) break;
    }
    return hull;
}

// Twice the area, as the solver's centroid computes it: a fan from the first hull vertex.
float fanArea(const std::vector<b2Vec2>& vs) {
    float area = 0;
    const b2Vec2 s = vs[0];
    // The first and last rounds add 0, as their triangles have a side of no length. The corners
    // (0,0), (1,0), (1,1), (0,1) give 0.5 + 0.5 = 1. The order giftWrap() returns makes the sum
    // positive, which the caller's comparison relies on.
    for (std::size_t i = 0; i < vs.size(); ++i) {
        b2Vec2 p1 = vs[0] - s;
        b2Vec2 p2 = vs[i] - s;
        b2Vec2 p3 = i + 1 < vs.size() ? vs[i + 1] - s : vs[0] - s;
        area += 0.5f * b2Cross(p2 - p1, p3 - p1);
    }
    return area;
}

std::vector<b2Vec2> toMetres(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(engine::toMetres(p));
    return out;
}

std::vector<Vec2> corners(Vec2 size, Vec2 centre, float rotation) {
    const Affine placed = Affine::compose(centre, rotation, 1, 1);
    const float hx = size.x / 2, hy = size.y / 2;
    return {placed.apply({-hx, -hy}), placed.apply({hx, -hy}), placed.apply({hx, hy}),
            placed.apply({-hx, hy})};
}

// Writes insideHull only once the check has passed; on a throw it keeps its old value.
b2PolygonShape polygon(const std::vector<Vec2>& vertices, std::vector<int>& insideHull) {
    PolygonCheck check = checkPolygon(vertices);
    if (check.error) throw std::invalid_argument(*check.error);
    insideHull = std::move(check.insideHull);
    std::vector<b2Vec2> ps = toMetres(vertices);
    b2PolygonShape shape;
    shape.Set(ps.data(), static_cast<int32>(ps.size()));
    return shape;
}

b2PolygonShape rectangle(Vec2 size, Vec2 centre, float rotation, std::vector<int>& insideHull) {
    try {
        return polygon(corners(size, centre, rotation), insideHull);
    } catch (const std::invalid_argument&) {
        // The caller gave a size, not vertices, so a message about coinciding vertices would mean
        // nothing to it.
        throw std::invalid_argument(
            fmt::format("a rectangle of {} by {} points is too small for a body", size.x, size.y));
    }
}

}  // namespace

// Returns either an error or the indices off the hull, never both. The count comes first because
// giftWrap() and fanArea() read element 0 unasked.
PolygonCheck checkPolygon(const std::vector<Vec2>& vertices) {
    const auto n = vertices.size();
    if (n < 3) return {fmt::format("a polygon needs at least 3 vertices, this one has {}", n), {}};
    if (n > b2_maxPolygonVertices) {
        return {fmt::format("a polygon has at most {} vertices, this one has {}", b2_maxPolygonVertices, n),
                {}};
    }
    const std::vector<b2Vec2> ps = toMetres(vertices);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Compared after conversion, since the weld distance is in metres. Each pair is met
            // once with j below i, and the message counts vertices from 1.
            if (b2DistanceSquared(ps[i], ps[j]) < kWeldDistanceSquared) {
                return {fmt::format("polygon vertices {} and {} coincide at ({}, {})", j + 1, i + 1,
                                    vertices[i].x, vertices[i].y),
                        {}};
            }
        }
    }
    const std::vector<int> hull = giftWrap(ps);
    // Points on one line give a hull of two, the far ends: (0,0), (1,0), (2,0) yields 2, 0.
    if (hull.size() < 3) return {"the polygon's vertices all lie on one line", {}};
    std::vector<b2Vec2> hullPoints;
    for (int i : hull) hullPoints.push_back(ps[static_cast<std::size_t>(i)]);
    // Well above the solver's own limit, which rounding could otherwise cross.
    if (fanArea(hullPoints) <= 4 * b2_epsilon) return {"the polygon encloses no area", {}};

    PolygonCheck check;
    for (int i = 0; i < static_cast<int>(n); ++i) {
        if (std::find(hull.begin(), hull.end(), i) == hull.end()) check.insideHull.push_back(i);
    }
    return check;
}

SolverShape solverShape(const BodyShape& bodyShape, const Rect& drawn) {
    SolverShape out;
    if (const auto* circle = std::get_if<shape::Circle>(&bodyShape)) {
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(circle->radius > 0))
            throw std::invalid_argument(
                fmt::format("a circle needs a radius above 0, not {}", circle->radius));
        b2CircleShape c;
        c.m_radius = engine::toMetres(circle->radius);
        c.m_p = engine::toMetres(circle->centre);
        out.shape = c;
    } else if (const auto* box = std::get_if<shape::Box>(&bodyShape)) {
        if (!(box->size.x > 0 && box->size.y > 0)) {
            throw std::invalid_argument(
                fmt::format("a box needs a size, not {} by {}", box->size.x, box->size.y));
        }
        out.shape = rectangle(box->size, box->centre, box->rotation, out.insideHull);
    } else if (const auto* poly = std::get_if<shape::Polygon>(&bodyShape)) {
        out.shape = polygon(poly->vertices, out.insideHull);
    } else {
        if (drawn.empty()) {
            throw std::invalid_argument(
                fmt::format("the object is {} by {} points: a body without a shape takes the object's size",
                            drawn.width, drawn.height));
        }
        // The drawn rectangle need not start at the object's origin: x 10, y 20, width 40, height
        // 30 puts the centre at (30, 35).
        const Vec2 size{drawn.width, drawn.height};
        const Vec2 centre{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        out.shape = rectangle(size, centre, 0, out.insideHull);
    }
    return out;
}

}  // namespace engine

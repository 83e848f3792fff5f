/*
 * Turns outlines into index triples. A filled polygon is cut by ear clipping over a ring of
 * indices brought to one winding; a stroke gets two offset points for each input point and two
 * triangles for each segment. Too few points give an empty result.
 */
#include "engine/desktop/polygon.h"

#include <cmath>

namespace engine {

namespace {

// Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and the reverse order -1.
float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float signedArea(std::span<const Vec2> p) {
    float area = 0;
    // Starting j at the last point makes the first step cover the closing edge.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area / 2;
}

// Needs a triangle of positive winding. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

Vec2 normalised(Vec2 v) {
    const float len = v.length();
    return len > 0 ? v * (1 / len) : Vec2{};
}

}  // namespace

std::vector<int> triangulate(std::span<const Vec2> points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    // Work counter-clockwise in a y-down frame (positive signed area).
    std::vector<int> ring(static_cast<std::size_t>(n));
    const bool flip = signedArea(points) < 0;
    // Only the ring is reversed, 3, 2, 1, 0 for four points; its entries still index the caller's
    // points.
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = flip ? n - 1 - i : i;
    auto at = [&](std::size_t i) { return points[static_cast<std::size_t>(ring[i])]; };

    bool clipped = true;
    // Each pass removes one vertex or ends the loop, so it cannot run forever.
    while (ring.size() > 3 && clipped) {
        clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t prev = (i + ring.size() - 1) % ring.size(), next = (i + 1) % ring.size();
            const Vec2 a = at(prev), b = at(i), c = at(next);
            if (cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (std::size_t k = 0; k < ring.size() && empty; ++k)
                if (k != prev && k != i && k != next && inside(at(k), a, b, c)) empty = false;
            if (!empty) continue;
            out.insert(out.end(), {ring[prev], ring[i], ring[next]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
    }
    if (ring.size() == 3) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    } else {
        // No ear left: the outline crosses itself. A fan still covers it roughly.
        for (std::size_t i = 1; i + 1 < ring.size(); ++i)
            out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
    }
    return out;
}

Stroke strokeOutline(std::span<const Vec2> points, bool closed, float width) {
    Stroke s;
    const std::size_t n = points.size();
    if (n < 2 || width <= 0) return s;
    const float half = width / 2;
    constexpr float kMiterLimit = 4;
    // The direction turned a quarter: (1,0) gives (0,1).
    auto normalOf = [&](std::size_t a, std::size_t b) {
        const Vec2 d = normalised(points[b] - points[a]);
        return Vec2{-d.y, d.x};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        const Vec2 in = hasPrev ? normalOf((i + n - 1) % n, i) : Vec2{};
        const Vec2 out = hasNext ? normalOf(i, (i + 1) % n) : Vec2{};
        Vec2 m = normalised(in + out);
        float scale = half;
        if (hasPrev && hasNext) {
            // Cosine of half the turn. For a right angle and width 10 it is about 0.707, so the
            // offset grows from 5 to 7.07 and both edges keep their width; at 1/4 or less the
            // offset is held at 20.
            const float cosHalf = m.x * out.x + m.y * out.y;
            scale = cosHalf > 1 / kMiterLimit ? half / cosHalf : half * kMiterLimit;
        }
        if (m == Vec2{}) m = hasNext ? out : in;  // a hairpin turn
        s.points.push_back(points[i] + m * scale);
        s.points.push_back(points[i] - m * scale);
    }
    const int verts = static_cast<int>(n);
    const int segments = closed ? verts : verts - 1;
    for (int i = 0; i < segments; ++i) {
        // Point i owns outputs 2i and 2i + 1. In a closed outline of four points the modulo makes
        // the last segment join 6 and 7 to 0 and 1.
        const int a = 2 * i, b = 2 * ((i + 1) % verts);
        s.indices.insert(s.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    return s;
}

}  // namespace engine

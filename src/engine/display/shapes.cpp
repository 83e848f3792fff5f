/*
 * Builds shapes as lists of local points and hands them to the canvas. Rectangle, Circle and
 * Polygon supply outline(), which Shape::draw() calls afresh for each drawing, placing the points
 * from localBounds() so that they follow the box. Line stands apart: it keeps its own points and
 * derives its bounds and size from them.
 */
#include "engine/display/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points on an arc about `centre`, from `start` degrees through `sweep` degrees (clockwise).
void arc(std::vector<Vec2>& out, Vec2 centre, float radius, float start, float sweep, int steps) {
    // Both ends are included, giving steps + 1 points: a sweep of 90 in 3 steps yields 0, 30, 60
    // and 90 degrees. steps must be above zero, as it divides.
    for (int i = 0; i <= steps; ++i) {
        const float a = toRadians(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

int arcSteps(float radius) {
    // A radius of 20 gives 10 steps; below 8 it stays at 3, and from 32 up at 16.
    return std::clamp(static_cast<int>(radius / 2), 3, 16);
}

}  // namespace

void Shape::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    const std::vector<Vec2> points = outline();
    // The fill goes first so that the stroke lies over it.
    if (fill_.a > 0) canvas.fillPolygon(points, toOutput, {fill_.r, fill_.g, fill_.b, fill_.a * alpha});
    if (strokeWidth_ > 0 && stroke_.a > 0)
        canvas.strokePolyline(points, true, strokeWidth_, toOutput,
                              {stroke_.r, stroke_.g, stroke_.b, stroke_.a * alpha});
}

Rectangle::Rectangle(DisplayContext& context, float width, float height, float cornerRadius)
    : Shape(context), cornerRadius_(std::max(cornerRadius, 0.f)) {
    setSize({width, height});
}

std::vector<Vec2> Rectangle::outline() const {
    const Rect b = localBounds();
    // The radius is limited here and not in the field: a 100 by 20 box with radius 30 is drawn
    // with 10, and gets more back if it grows.
    const float r = std::min({cornerRadius_, b.width / 2, b.height / 2});
    if (r <= 0) return {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
    std::vector<Vec2> p;
    const int steps = arcSteps(r);
    // The corners run clockwise from the top right, each arc starting where the straight side from
    // the last one ends. Another order would make the outline cross itself.
    arc(p, {b.right() - r, b.y + r}, r, -90, 90, steps);
    arc(p, {b.right() - r, b.bottom() - r}, r, 0, 90, steps);
    arc(p, {b.x + r, b.bottom() - r}, r, 90, 90, steps);
    arc(p, {b.x + r, b.y + r}, r, 180, 90, steps);
    return p;
}

Circle::Circle(DisplayContext& context, float radius) : Shape(context) {
    setRadius(radius);
}

bool Circle::hitTest(Vec2 localPoint) const {
    const Rect b = localBounds();
    const Vec2 centre{b.x + b.width / 2, b.y + b.height / 2};
    // A point exactly on the edge counts as a hit.
    return (localPoint - centre).length() <= radius();
}

std::vector<Vec2> Circle::outline() const {
    const Rect b = localBounds();
    std::vector<Vec2> p;
    const int steps = std::clamp(static_cast<int>(radius() * 1.5f), 12, 96);
    // The sweep stops one step short of the full turn, since the closed outline joins the ends
    // itself. Radius 20 gives 30 points, from 0 to 348 degrees, 12 apart.
    arc(p, {b.x + b.width / 2, b.y + b.height / 2}, radius(), 0, 360.f * (steps - 1) / steps, steps - 1);
    return p;
}

Polygon::Polygon(DisplayContext& context, std::span<const Vec2> vertices)
    : Shape(context), vertices_(vertices.begin(), vertices.end()) {
    // The bounds below start from the first vertex, so there must be one.
    if (vertices_.empty()) return;
    float minX = vertices_[0].x, maxX = minX, minY = vertices_[0].y, maxY = minY;
    for (const Vec2& v : vertices_) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Vertices spanning x 10 to 30 and y 0 to 10 have centre (20, 5); they are stored as -10 to 10
    // and -5 to 5, with size 20 by 10.
    const Vec2 centre{(minX + maxX) / 2, (minY + maxY) / 2};
    for (Vec2& v : vertices_) v = v - centre;
    setSize({maxX - minX, maxY - minY});
}

std::vector<Vec2> Polygon::outline() const {
    // The vertices sit about the box's centre; move them with the anchor.
    const Rect b = localBounds();
    const Vec2 shift{b.x + b.width / 2, b.y + b.height / 2};
    std::vector<Vec2> p(vertices_);
    for (Vec2& v : p) v = v + shift;
    return p;
}

bool Polygon::hitTest(Vec2 localPoint) const {
    const std::vector<Vec2> p = outline();
    bool inside = false;  // even-odd rule, so concave outlines work too
    // j trails i, starting at the last vertex, so the closing edge is tested too. With no vertices
    // p.size() - 1 wraps round, but the loop ends before j is used.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Counts the edges crossed to the right of the point. The first test passes only when the
        // edge's ends lie on different sides of the point's height, so the division never meets a
        // level edge.
        if ((p[i].y > localPoint.y) != (p[j].y > localPoint.y) &&
            localPoint.x < (p[j].x - p[i].x) * (localPoint.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

Line::Line(DisplayContext& context, Vec2 from, Vec2 to) : DisplayObject(context), origin_(from) {
    setPosition(from);
    points_ = {{0, 0}, to - from};
}

void Line::append(Vec2 point) {
    // Measured from the first point as constructed, not from the present position: a line begun at
    // (10, 10) stores (15, 30) as (5, 20) even after it has been moved.
    points_.push_back(point - origin_);
}

Rect Line::localBounds() const {
    // Starting from zero is right because the first point is always (0, 0). The stroke's width is
    // not counted.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Vec2& v : points_) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 Line::size() const {
    const Rect b = localBounds();
    return {b.width, b.height};
}

void Line::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    if (width_ > 0 && color_.a > 0)
        canvas.strokePolyline(points_, false, width_, toOutput,
                              {color_.r, color_.g, color_.b, color_.a * alpha});
}

}  // namespace engine

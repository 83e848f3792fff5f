#pragma once
// Polygons and polylines broken into triangles for the renderer.
#include "engine/base/geometry.h"

#include <span>
#include <vector>

namespace engine {

// Triangles (as index triples into `points`) covering a simple polygon of either winding, convex
// or not. A polygon that crosses itself is covered as a fan from its first point.
std::vector<int> triangulate(std::span<const Vec2> points);

// A stroke of `width` along the points as a triangle strip turned into a list: two points per
// vertex, mitred joins (clamped at sharp turns), so translucent strokes never overlap themselves.
struct Stroke {
    std::vector<Vec2> points;
    std::vector<int> indices;
};
Stroke strokeOutline(std::span<const Vec2> points, bool closed, float width);

}  // namespace engine

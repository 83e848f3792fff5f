#pragma once
// Turns an element's shape into the solver's, after checking it.
#include "engine/physics/body_def.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

namespace engine {

struct SolverShape {
    std::variant<b2CircleShape, b2PolygonShape> shape;
    std::vector<int> insideHull;  // polygon vertices the hull left out
    const b2Shape& get() const {
        return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
    }
};

// `drawn` is the object's own rectangle, for elements without a shape of their own.
// Throws std::invalid_argument, saying what is wrong, for a shape the solver cannot take.
SolverShape solverShape(const BodyShape& shape, const Rect& drawn);

}  // namespace engine

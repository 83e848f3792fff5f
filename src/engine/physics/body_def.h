#pragma once
// What a body is made of. Lengths are in the object's own points (unscaled, relative to its
// position, y down), angles in degrees clockwise. A body is one or more elements, each with its own
// shape, material, sensor flag and collision filter.
#include "engine/base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The solver's scale: level design depends on it.
inline constexpr float kPointsPerMetre = 30;

enum class BodyType { Static, Kinematic, Dynamic };

// Two elements collide when each one's category is in the other's mask, unless they share a
// group: a positive group always collides, a negative one never does.
struct CollisionFilter {
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;
    constexpr bool operator==(const CollisionFilter&) const = default;
};

// The shapes of body elements (the display's own shapes are another matter).
namespace shape {

// The object's drawn rectangle, anchor respected: the shape of an element that names none.
struct DrawnRect {};

struct Circle {
    float radius = 0;
    Vec2 centre{};
};

struct Box {
    Vec2 size{};
    Vec2 centre{};
    float rotation = 0;
};

// A convex polygon of 3 to 8 vertices in any winding. A concave list becomes its convex hull.
struct Polygon {
    std::vector<Vec2> vertices{};
};

}  // namespace shape

using BodyShape = std::variant<shape::DrawnRect, shape::Circle, shape::Box, shape::Polygon>;

struct Element {
    BodyShape shape{};
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool sensor = false;
    CollisionFilter filter{};
};

// One element's fields stand first so that a one-element body reads as one initializer:
//   physics.addBody(saw, {.shape = shape::Circle{16}, .density = 2, .gravityScale = 0.7f});
// When `elements` is not empty it lists the body's elements and the first six fields are unused.
struct BodyDef {
    BodyShape shape{};
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool sensor = false;
    CollisionFilter filter{};
    std::vector<Element> elements{};

    BodyType type = BodyType::Dynamic;
    bool active = true;  // an inactive body neither moves nor touches anything
    bool awake = true;
    bool bullet = false;  // swept against moving bodies too, so it cannot tunnel through them
    bool fixedRotation = false;
    bool sleepingAllowed = true;  // bodies with a sensor element never sleep, whatever this says
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    Vec2 linearVelocity{};      // points per second
    float angularVelocity = 0;  // degrees per second, clockwise

    // The elements this definition describes, in order.
    std::vector<Element> allElements() const {
        if (!elements.empty()) return elements;
        return {Element{shape, density, friction, bounce, sensor, filter}};
    }
};

// Whether a polygon can be an element. The solver aborts on more than 8 vertices, on vertices that
// coincide or all lie on one line, and on no area, so these are caught here with a readable error.
// A concave outline is accepted as its convex hull; `insideHull` lists the vertices it leaves out.
struct PolygonCheck {
    std::optional<std::string> error;
    std::vector<int> insideHull;  // indices of vertices that the hull leaves out
};
PolygonCheck checkPolygon(const std::vector<Vec2>& vertices);

}  // namespace engine

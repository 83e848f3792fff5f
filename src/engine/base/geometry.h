#pragma once
// Points, rectangles, colours and 2D affine transforms in stage points (y grows downwards,
// angles in degrees clockwise).
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // top-left corner and size
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

// Colour channels from 0 to 1, straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color rgb255(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotationDegrees(float degrees);
    // Translate * rotate * scale, the order a display object applies its own properties.
    static Affine compose(Vec2 position, float rotationDegrees, float xScale, float yScale);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;  // this after o
    Affine inverse() const;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline float toRadians(float degrees) {
    return degrees * (kPi / 180.f);
}
inline float toDegrees(float radians) {
    return radians * (180.f / kPi);
}

}  // namespace engine

#pragma once
// Vector shapes: rectangles (with rounded corners), circles, polygons and lines. Shapes fill white
// and have no outline unless told.
#include "engine/display/display_object.h"

#include <span>
#include <vector>

namespace engine {

class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    void setFillColor(Color c) { fill_ = c; }
    Color fillColor() const { return fill_; }
    void setStrokeColor(Color c) { stroke_ = c; }
    Color strokeColor() const { return stroke_; }
    void setStrokeWidth(float w) { strokeWidth_ = w < 0 ? 0 : w; }
    float strokeWidth() const { return strokeWidth_; }

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;
    // The outline in local points, closed.
    virtual std::vector<Vec2> outline() const = 0;

private:
    Color fill_ = kWhite;
    Color stroke_ = kWhite;
    float strokeWidth_ = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(DisplayContext& context, float width, float height, float cornerRadius = 0);
    void setCornerRadius(float r) { cornerRadius_ = r < 0 ? 0 : r; }
    float cornerRadius() const { return cornerRadius_; }

protected:
    std::vector<Vec2> outline() const override;

private:
    float cornerRadius_;
};

class Circle : public Shape {
public:
    Circle(DisplayContext& context, float radius);
    float radius() const { return width() / 2; }
    void setRadius(float r) { setSize({2 * r, 2 * r}); }
    bool hitTest(Vec2 localPoint) const override;

protected:
    std::vector<Vec2> outline() const override;
};

// A filled polygon; its vertices are given around any point and placed so that the centre of their
// bounding box is the object's centre.
class Polygon : public Shape {
public:
    Polygon(DisplayContext& context, std::span<const Vec2> vertices);
    const std::vector<Vec2>& vertices() const { return vertices_; }  // about the bounding box's centre
    bool hitTest(Vec2 localPoint) const override;

protected:
    std::vector<Vec2> outline() const override;

private:
    std::vector<Vec2> vertices_;
};

// A polyline through points in its parent's coordinates; its position is the first point, and
// moving it moves the whole line. Drawn 1 point wide in white unless told.
class Line : public DisplayObject {
public:
    Line(DisplayContext& context, Vec2 from, Vec2 to);
    void append(Vec2 point);                                  // in the same coordinates as the first two
    std::span<const Vec2> points() const { return points_; }  // relative to the first point
    void setStrokeWidth(float w) { width_ = w < 0 ? 0 : w; }
    float strokeWidth() const { return width_; }
    void setStrokeColor(Color c) { color_ = c; }
    Color strokeColor() const { return color_; }

    Vec2 size() const override;
    void setSize(Vec2) override {}
    Rect localBounds() const override;

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

private:
    Vec2 origin_;
    std::vector<Vec2> points_;
    float width_ = 1;
    Color color_ = kWhite;
};

}  // namespace engine

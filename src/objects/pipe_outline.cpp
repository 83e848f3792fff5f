/*
 * Keeps the solid shapes of two snake bodies as fixed lists of polygon corners and turns the
 * chosen list into engine elements on request. The tables stay unscaled, and each call builds a
 * new vector, so a caller may change its result without touching them. A branching body is not
 * convex, which is why it is split: the cross takes 24 pieces, the other outline 6.
 */
#include "objects/pipe_outline.h"

#include <span>

namespace gw {

namespace {
using Piece = std::vector<engine::Vec2>;

// A solid cross, with lips at the left end where the snake's mouth is.
const std::vector<Piece> kFourWay{
    {{49.5f, -13.5f}, {38.5f, -16.5f}, {47.5f, -16.5f}, {51.5f, -14.5f}},
    {{-50.5f, 4.5f}, {-34.5f, 12.5f}, {-39.5f, 14.5f}, {-46.5f, 14.5f}, {-51.5f, 12.5f}},
    {{13.5f, -48.5f}, {15.5f, -24.5f}, {-9.5f, -22.5f}, {-13.5f, -34.5f}, {-13.5f, -45.5f}, {-11.5f, -48.5f}},
    {{-17.5f, 27.5f}, {-13.5f, 46.5f}, {-17.5f, 46.5f}, {-22.5f, 42.5f}, {-23.5f, 34.5f}},
    {{37.5f, 22.5f}, {26.5f, 13.5f}, {24.5f, -12.5f}, {49.5f, 9.5f}, {49.5f, 13.5f}, {44.5f, 21.5f}},
    {{5.5f, 47.5f}, {11.5f, 21.5f}, {17.5f, 35.5f}, {17.5f, 44.5f}, {15.5f, 48.5f}},
    {{-47.5f, 15.5f}, {-47.5f, 16.5f}, {-51.5f, 14.5f}, {-50.5f, 13.5f}},
    {{24.5f, -34.5f}, {15.5f, -24.5f}, {13.5f, -48.5f}, {18.5f, -46.5f}, {23.5f, -42.5f}},
    {{51.5f, -0.5f}, {49.5f, 9.5f}, {24.5f, -12.5f}, {38.5f, -16.5f}, {49.5f, -13.5f}, {51.5f, -12.5f}},
    {{-44.5f, -21.5f},
     {-38.5f, -22.5f},
     {-33.5f, -20.5f},
     {-27.5f, -13.5f},
     {-48.5f, -13.5f},
     {-47.5f, -18.5f}},
    {{13.5f, -11.5f}, {-11.5f, -11.5f}, {-9.5f, -22.5f}, {15.5f, -24.5f}},
    {{-48.5f, -13.5f},
     {-27.5f, -13.5f},
     {-11.5f, -11.5f},
     {-30.5f, 13.5f},
     {-34.5f, 12.5f},
     {-50.5f, 4.5f},
     {-51.5f, 0.5f},
     {-51.5f, -11.5f}},
    {{-17.5f, 27.5f}, {-12.5f, 12.5f}, {14.5f, 11.5f}, {11.5f, 21.5f}, {0.5f, 48.5f}, {-13.5f, 46.5f}},
    {{-14.5f, -48.5f}, {-14.5f, -32.5f}, {-16.5f, -37.5f}, {-16.5f, -43.5f}},
    {{14.5f, 11.5f}, {22.5f, -10.5f}, {24.5f, -12.5f}, {26.5f, 13.5f}},
    {{0.5f, 48.5f}, {11.5f, 21.5f}, {5.5f, 47.5f}},
    {{-14.5f, -32.5f}, {-13.5f, -26.5f}, {-16.5f, -37.5f}},
    {{-9.5f, -22.5f}, {-10.5f, -22.5f}, {-13.5f, -26.5f}, {-14.5f, -32.5f}},
    {{-47.5f, 15.5f}, {-37.5f, 15.5f}, {-37.5f, 16.5f}, {-47.5f, 16.5f}},
    {{-30.5f, 13.5f}, {-37.5f, 16.5f}, {-37.5f, 15.5f}},
    {{-9.5f, -22.5f}, {-11.5f, -11.5f}, {-10.5f, -22.5f}},
    {{13.5f, -11.5f}, {22.5f, -10.5f}, {-20.5f, 10.5f}, {-30.5f, 13.5f}, {-11.5f, -11.5f}},
    {{-20.5f, 10.5f}, {22.5f, -10.5f}, {14.5f, 11.5f}, {-12.5f, 12.5f}},
    {{-30.5f, 13.5f}, {-20.5f, 10.5f}, {-37.5f, 16.5f}},
};

// The hub, the arm going up, the arm going down and right, the neck, and the two jaws of the head.
const std::vector<Piece> kThreeWay{
    {{14.1f, 5.9f},
     {5.9f, 14.1f},
     {-5.9f, 14.1f},
     {-14.1f, 5.9f},
     {-14.1f, -5.9f},
     {-5.9f, -14.1f},
     {5.9f, -14.1f},
     {14.1f, -5.9f}},
    {{15.3f, 0}, {15.3f, -49}, {-15.3f, -49}, {-15.3f, 0}},
    {{-9.8f, 11.7f}, {27.7f, 43.2f}, {47.4f, 19.8f}, {9.8f, -11.7f}},
    {{-6.5f, -13.9f}, {-26.4f, -4.6f}, {-13.5f, 23.2f}, {6.5f, 13.9f}},
    {{-55.9f, 17.3f}, {-47.5f, 2.3f}, {-37, -3.7f}, {-24.9f, -6}, {-19, 6.6f}, {-31.7f, 12.6f}},
    {{-47.4f, 30.9f},
     {-30, 16.2f},
     {-17.3f, 10.3f},
     {-12.2f, 21.1f},
     {-21.8f, 28.9f},
     {-32.7f, 34},
     {-42.1f, 32.9f}},
};
}  // namespace

// Scaling multiplies both coordinates about the origin, so the centre stays where it is: with a
// scale of 2 the corner (49.5, -13.5) becomes (99, -27). A scale of 0 would collapse each piece
// into a single point.
std::vector<engine::Element> pipeOutline(PipeOutline outline, float scale) {
    // Whatever is not fourWay gets the three-way table, so a third outline added to the enum would
    // need a case of its own here.
    const auto& pieces = outline == PipeOutline::fourWay ? kFourWay : kThreeWay;
    std::vector<engine::Element> elements;
    for (const Piece& piece : pieces) {
        engine::shape::Polygon polygon;
        // Corners keep the order of the table, and neighbouring pieces repeat the corners they
        // share; when one is moved, its twins in the other pieces have to move with it or a gap
        // opens.
        for (engine::Vec2 p : piece) polygon.vertices.push_back(p * scale);
        elements.push_back({.shape = polygon, .density = 2, .friction = 0, .bounce = 0});
    }
    return elements;
}

}  // namespace gw

/*
 * Builds a train of pieces that runs without end along one Bezier curve between two holes. The
 * constructor shapes the curve, adds the hole pictures and parks the pieces above the first hole;
 * a repeating timer then sets them off one by one, head first. From there each piece advances its
 * own fraction along the shared curve_, so the gaps in the train come only from the staggered
 * starts.
 */
#include "objects/snake.h"

#include "core/game.h"
#include "engine/base/math.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

#include <algorithm>
#include <cmath>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kParked = 700;  // how far above the first hole the pieces wait
constexpr float kPartSpacing = 10;
constexpr engine::Millis kStartEach = 300ms;
constexpr engine::Millis kStep = 33ms;
constexpr float kRestart = 0.01f;

// A piece of the snake: the head, a body part or the tail.
class SnakePiece : public engine::Image {
public:
    SnakePiece(engine::DisplayContext& context, std::string picture, engine::Vec2 size, bool isTail)
        : Image(context, std::move(picture), size), tail(isTail) {}
    float fraction = 0.001f;  // where it is along the curve
    const bool tail;
};
}  // namespace

int Snake::partCount(float distance) {
    // A distance of 240 gives 180 / 12 * 2 - 8 = 22 parts; below 120 the result is held at 1, so
    // there is a body part even between very close holes.
    return std::max(1, static_cast<int>(std::floor((distance - 60) / 12 * 2 - 8)));
}

std::array<engine::Vec2, 6> Snake::curvePoints(engine::Vec2 from, engine::Vec2 to) {
    const float s = (to - from).length() / 5;
    const float a = std::atan2(to.y - from.y, to.x - from.x);
    // The bends are these offsets of the holes' direction taken as radians, which winds the curve.
    const std::array bends{a + 45, a - 45, a + 89.8f, a - 45};
    std::array<engine::Vec2, 6> p{};
    p[0] = from;
    // Fills points 1 to 4, each measured from the one before with a growing length: for holes 200
    // apart s is 40 and the lengths are 79, 119, 159 and 199. As radians, 45 is seven full turns
    // and about 1.02 more, so turning these offsets into degrees would change the path.
    for (std::size_t i = 1; i < 5; ++i) {
        const float length = s * static_cast<float>(i + 1) - 1;
        p[i] = p[i - 1] + engine::Vec2{length * std::cos(bends[i - 1]), length * std::sin(bends[i - 1])};
    }
    p[5] = to;
    return p;
}

Snake::Snake(engine::DisplayContext& context, Attempt& play, const EndPoints& holes)
    : ObjectGroup(context, play, {}, BigSaw::leaves), distance_(std::max(1.f, holes.distance())) {
    const std::array points = curvePoints(holes.first, holes.second);
    std::vector<float> xs, ys;
    for (engine::Vec2 p : points) xs.push_back(p.x), ys.push_back(p.y);
    curve_ = engine::bezierCurve(xs, ys);

    const int tunnel = std::clamp(attempt.game.app.currEpisode, 1, 4);
    for (engine::Vec2 hole : {holes.first, holes.second}) {
        auto& picture =
            add<engine::Image>("image/snake/hole_" + std::to_string(tunnel) + ".png", engine::Vec2{28, 28});
        picture.setPosition(hole);
    }
    body_ = &add<ObjectGroup>(attempt, Tags{.name = Name::snake}, BigSaw::breaksWhole,
                              Debris{"image/snake/snake_part.png", {15, 12}});
    const int parts = partCount(holes.distance());
    engine::Vec2 parked = holes.first + engine::Vec2{0, -kParked};
    // Children are added in starting order, head at 0 and tail at parts + 1, because start() finds
    // a piece by its index.
    for (int i = 0; i <= parts + 1; ++i) {
        const bool head = i == 0, tail = i == parts + 1;
        auto& piece =
            body_->add<SnakePiece>(head || tail ? "image/snake/snake_head.png" : "image/snake/snake_part.png",
                                   head || tail ? engine::Vec2{28, 22} : engine::Vec2{15, 12}, tail);
        piece.setPosition(parked);
        if (tail) piece.setRotation(-180);
        parked.y -= kPartSpacing;
        attempt.physics().addBody(piece, {.type = engine::BodyType::Static});
    }
    int next = 0;
    body_->every(
        kStartEach, [this, next]() mutable { start(next++); }, parts + 2);
}

void Snake::start(int member) {
    if (member >= body_->numChildren()) return;
    auto& piece = static_cast<SnakePiece&>(body_->child(member));
    // Each piece's steps end with the snake (the piece goes with it).
    piece.every(kStep, [this, &piece] {
        piece.fraction += 1 / distance_;
        // Past the end the piece is hidden at the second hole and its fraction set back, so the
        // next step carries it to the beginning of the curve.
        if (piece.fraction > 1) {
            piece.fraction = 1;
            piece.setVisible(false);
            piece.after(1ms, [&piece] {
                piece.setVisible(true);
                piece.fraction = kRestart;
            });
        }
        // The old position has to be read before the move, since the heading is the angle between
        // the two. The tail uses the head's picture turned the other way round.
        const engine::Vec2 from = piece.position(), to = curve_(piece.fraction);
        piece.setPosition(to);
        piece.setRotation(engine::angleBetween(from, to) + (piece.tail ? 90.f : -90.f));
    });
}

}  // namespace gw

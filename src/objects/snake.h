#pragma once
// A snake runs for ever out of one hole, along a winding curve and into another, then out of the
// first again: a train of solid pieces that saws bounce off as off a moving wall. It scores
// nothing itself; the saw pays for the first touch of any piece, once for the whole snake.
#include "engine/display/image.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <functional>

namespace gw {

// The holes and the snake: the snake's pieces lie in one inner group that the big saw takes whole.
class Snake : public ObjectGroup {
public:
    Snake(engine::DisplayContext& context, Attempt& play, const EndPoints& holes);

    // Body parts between head and tail, from the holes' distance.
    static int partCount(float distance);
    // The six points of its curve, from the first hole to the second.
    static std::array<engine::Vec2, 6> curvePoints(engine::Vec2 from, engine::Vec2 to);
    engine::Group& body() const { return *body_; }

private:
    void start(int member);

    engine::Group* body_;
    std::function<engine::Vec2(float)> curve_;
    float distance_;
};

}  // namespace gw

/*
 * Keeps a plate moving by chained transitions: fly() starts one leg, and its end reverses the
 * direction and calls fly() again. The handle of the current leg is kept in leg_, which lets
 * moveUp() break the chain.
 */
#include "objects/metal_plate.h"

#include <chrono>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kSlideUp = 1200ms;
constexpr float kAboveTheWorld = 64;

PatrolDirection opposite(PatrolDirection d) {
    switch (d) {
        case PatrolDirection::right: return PatrolDirection::left;
        case PatrolDirection::left: return PatrolDirection::right;
        case PatrolDirection::up: return PatrolDirection::down;
        case PatrolDirection::down: return PatrolDirection::up;
        case PatrolDirection::none: break;
    }
    return PatrolDirection::none;
}
}  // namespace

MetalPlate::MetalPlate(engine::DisplayContext& context, Attempt& play, const MetalPlateRecord& record)
    : Image(context, "images/metalPlate" + std::to_string(record.imageId) + ".png", record.imageSize),
      LevelObject(play, {.name = Name::metalPlate}),
      home_(record.position),
      xDistance_(record.xDistance),
      yDistance_(record.yDistance),
      velocity_(record.velocity),
      direction_(record.flyDirection) {
    setPosition(record.position);
    setRotation(record.rotation);
    setScale(record.scale.x, record.scale.y);
    fly();
}

void MetalPlate::fly() {
    // Without a distance, a direction or a positive velocity the plate stays still; the last test
    // also keeps the division below from zero.
    if ((xDistance_ <= 0 && yDistance_ <= 0) || direction_ == PatrolDirection::none || velocity_ <= 0) return;
    const bool across = direction_ == PatrolDirection::right || direction_ == PatrolDirection::left;
    const float distance = across ? xDistance_ : yDistance_;
    // Targets are measured from home, so a plate sent right by 100 goes to home + 100, then to
    // home - 100, and so on. At velocity 200 every leg takes 100 * 2 / 200 = 1 s: full crossings
    // run at 200, the first leg at half that.
    const auto time = engine::Millis(static_cast<long>(distance * 2 / velocity_ * 1000));
    engine::TransitionSpec leg{.time = time};
    switch (direction_) {
        case PatrolDirection::right: leg.x = home_.x + xDistance_; break;
        case PatrolDirection::left: leg.x = home_.x - xDistance_; break;
        case PatrolDirection::up: leg.y = home_.y - yDistance_; break;
        case PatrolDirection::down: leg.y = home_.y + yDistance_; break;
        case PatrolDirection::none: return;
    }
    leg_ = transition(leg).then([this] {
        direction_ = opposite(direction_);
        fly();
    });
}

void MetalPlate::moveUp() {
    // Cancelled first, or an up and down patrol would drive y against the slide.
    leg_.cancel();
    transition({.y = -(height() + kAboveTheWorld), .time = kSlideUp});
}

}  // namespace gw

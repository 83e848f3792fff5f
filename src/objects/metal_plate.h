#pragma once
// A moving metal plate: a picture without a body that patrols from its home to one side and back
// for ever. No level file lists it; it is built from a record of its own.
#include "engine/display/image.h"
#include "engine/display/transitions.h"
#include "world/level_object.h"

#include <string>

namespace gw {

enum class PatrolDirection { none, right, left, up, down };

struct MetalPlateRecord {
    engine::Vec2 position;  // its home
    float rotation = 0;
    engine::Vec2 scale{1, 1};
    int id = 1;
    float xDistance = 0, yDistance = 0;
    float velocity = 200;
    PatrolDirection flyDirection = PatrolDirection::none;
    int imageId = 1;
    engine::Vec2 imageSize{16, 64};
};

class MetalPlate : public engine::Image, public LevelObject {
public:
    MetalPlate(engine::DisplayContext& context, Attempt& play, const MetalPlateRecord& record);
    engine::DisplayObject& display() override { return *this; }

    // Ends the patrol and slides it up out of the world.
    void moveUp();

private:
    void fly();

    engine::Vec2 home_;
    float xDistance_, yDistance_, velocity_;
    PatrolDirection direction_;
    engine::TransitionHandle leg_;
};

}  // namespace gw

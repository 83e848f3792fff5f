#pragma once
// A level object made of pieces in one group standing at the world's origin, so that its pieces'
// places are world points. The group answers for every piece that has no tags of its own. The
// Skip sweep takes it whole once its line has passed the origin; the big saw takes it whole only
// when it is one of the mechanisms that break (a hook, a rope, a door), and leaves it otherwise.
#include "engine/display/group.h"
#include "world/level_object.h"

namespace gw {

enum class BigSaw { breaksWhole, leaves };

class ObjectGroup : public engine::Group, public LevelObject {
public:
    ObjectGroup(engine::DisplayContext& context, Attempt& play, Tags tagged, BigSaw bigSaw)
        : Group(context), LevelObject(play, tagged), bigSaw_(bigSaw) {}

    engine::DisplayObject& display() override { return *this; }
    bool breakApart() override {
        if (isRemoved || bigSaw_ == BigSaw::leaves) return false;
        removeWithDebris(false);
        return true;
    }

private:
    BigSaw bigSaw_;
};

}  // namespace gw

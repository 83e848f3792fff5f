#pragma once
// A level object made of pieces in one group standing at the world's origin, so that its pieces'
// places are world points. The group answers for every piece that has no tags of its own. The
// Skip sweep takes it whole once its line has passed the origin; the big saw takes it whole only
// when it is one of the mechanisms that break (a hook, a rope, a door), and leaves it otherwise.
// Such a mechanism bursts into its debris where the big saw met it.
#include "engine/display/group.h"
#include "world/level_object.h"

#include <optional>

namespace gw {

enum class BigSaw { breaksWhole, leaves };

class ObjectGroup : public engine::Group, public LevelObject {
public:
    ObjectGroup(engine::DisplayContext& context, Attempt& play, Tags tagged, BigSaw bigSaw,
                std::optional<Debris> pieces = {})
        : Group(context), LevelObject(play, tagged), bigSaw_(bigSaw), pieces_(std::move(pieces)) {}

    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override { return pieces_; }
    bool breakApart() override {
        if (isRemoved || bigSaw_ == BigSaw::leaves) return false;
        removeWithDebris(std::nullopt);
        return true;
    }
    bool breakApartAt(const engine::DisplayObject& piece) override;

private:
    BigSaw bigSaw_;
    std::optional<Debris> pieces_;
};

}  // namespace gw

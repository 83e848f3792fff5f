#pragma once
// The ice zombie: a plain hit sets off a freeze burst that turns the zombies around it (itself
// included) to solid ice; it dies only once a hammer has broken its own ice, or at once by the
// big saw, the spike rule or a blast.
#include "zombies/zombie.h"

namespace gw {

class CoolZombie : public Zombie {
public:
    CoolZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);

    void thaw() override;
    void dieBySpike(bool firstStanding) override;

protected:
    void hitBy(const Hit& hit) override;
    void die(const Hit& hit) override;
    void showFace(bool shown) override;

private:
    void breakIce();
    bool broken() const { return tags.type == Type::unFreezed; }
    engine::Image* brokenBody_;  // the zombie under broken ice, shown once a hammer has struck
};

// A burst of cold, 50 points round, that turns every visible zombie face it reaches to ice.
void setOffFreezeBurst(Attempt& attempt, engine::Group& parent, engine::Vec2 at);

}  // namespace gw

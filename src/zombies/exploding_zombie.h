#pragma once
// The exploding zombie: a flaming face that blows up when it is hit, leaving a blast that kills
// the zombies around it and sets off every other exploding zombie it reaches, so explosions
// chain. A spike saw that touches one blows up every exploding zombie of the level at once.
#include "zombies/zombie.h"

namespace gw {

class ExplodingZombie : public Zombie {
public:
    ExplodingZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);

    void caughtInBlast(Blast& blast) override;
    void dieBySpike(bool firstStanding) override;

protected:
    void hitBy(const Hit& hit) override;
    void showFace(bool shown) override;
    engine::Vec2 iceSize() const override;

private:
    void explode(const Hit& hit);
    void flameStep();
    void playBlast();

    engine::Image* faceImage_;
    engine::Sprite* flame_;
    engine::Image* glow_;
    engine::Sprite* blastSprite_;
    engine::TimerHandle flameTimer_;
    bool exploding_ = false;  // an explosion has begun: it answers no further contact
};

}  // namespace gw

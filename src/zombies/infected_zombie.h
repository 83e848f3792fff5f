#pragma once
// The infected zombie spreads its infection: every five seconds it coughs and drops an unseen probe
// that falls and infects the first other zombie it meets, and the next probe falls from that
// victim. Its own first plain hit cures it and ends the spreading; the next kills it.
#include "zombies/zombie.h"

namespace gw {

// The two pictures the infection lays over a victim: the sickly body, and the face that plays.
std::pair<std::unique_ptr<engine::DisplayObject>, std::unique_ptr<engine::DisplayObject>> infectionOverlays(
    engine::DisplayContext& context);

class InfectedZombie : public Zombie {
public:
    InfectedZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);

    bool canBeInfected() const override { return false; }
    void thaw() override;
    void dieBySpike(bool firstStanding) override;
    // A probe of this zombie reached `victim`, shown as `shown`.
    void infectVictim(Infectable& victim, engine::DisplayObject& shown);

protected:
    void hitBy(const Hit& hit) override;
    void die(const Hit& hit) override;
    void showFace(bool shown) override { (void)shown; }

private:
    void spreadTick();
    void spreadInfection();
    void infectedSplat();

    engine::Sprite* semiInfected_;
    engine::Sprite* face1_;
    engine::Sprite* face2_;
    engine::Sprite* smoke_;
    engine::TimerHandle spreadTimer_;
    // The body the last probe infected (a face, or the boss's body): the next probe falls from it
    // when the last probe infected somebody.
    engine::Ref<engine::DisplayObject> infectOther_;
    bool lastProbeMet_ = false;
    engine::Ref<engine::DisplayObject> probe_;
};

}  // namespace gw

#pragma once
// The ghost haunts a rectangle: it shows itself for six seconds at a spot, vanishes, and comes
// back at another spot where nothing stands. Only a showing ghost can be hit; the blasts of the
// TNT box, the barrel and the fire saw take it showing or not.
#include "zombies/zombie.h"

#include "engine/display/transitions.h"

#include <vector>

namespace gw {

class GhostZombie : public Zombie {
public:
    // Haunts the rectangle from `at` to `dragger`, first showing at `at`.
    GhostZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at, engine::Vec2 dragger);

    bool canFreeze() const override { return false; }
    bool canBeInfected() const override { return false; }
    void caughtInBlast(Blast& blast) override;
    void dieBySpike(bool firstStanding) override;
    // Its body shows: only then can it be hit.
    bool showing() const { return face().alpha() > 0; }
    // Its whole haunt moves with it, so that it comes back where the switch took it.
    void carriedBy(engine::Vec2 offset) override;
    // The body carries only its kind: no saw bonus for zombies is paid on it, a spike saw stops
    // on it only while it shows, and a knife sticks in it.
    Tags bodyTags() const override { return {.type1 = Type1::ghost}; }
    bool bodyShows() const override { return showing(); }

protected:
    void hitBy(const Hit& hit) override;
    void die(const Hit& hit) override;
    bool catchable() const override { return !isRemoved; }

private:
    struct Probe;
    void startSearch();
    void searchTick();
    void setGhost(engine::Vec2 spot);
    void vanish();
    void endCycle();
    void fadeAway();
    engine::TimerHandle later(engine::Millis delay, std::function<void()> fn);
    engine::TransitionHandle fade(engine::DisplayObject& object, float alpha, engine::Millis time);

    engine::Vec2 corner_, dragger_;
    engine::Sprite* eyes_;
    engine::Sprite* blastSprite_;
    engine::Sprite* removeSprite_;
    engine::TimerHandle search_;
    engine::Ref<Probe> probe_;
    engine::Vec2 probeSpot_;
    bool firstSpot_ = true;  // the spot it was placed on counts as free
    std::vector<engine::TransitionHandle> transArray_;
    std::vector<engine::TimerHandle> timerArray_;
};

}  // namespace gw
